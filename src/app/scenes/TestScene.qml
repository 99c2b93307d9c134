import QtQuick
import Quillory.Engine
import Quillory.App

SafeAreaController {
    objectName: "testScene"
    anchors.fill: parent
    safeAreaRectTransform: pages

    Backdrop { source: "backdrops/sky.svg" }
    TestPages {
        id: pages
        menu: menu
        frame: frame
        holder: holder
        title: title
        backButton: back

        TestMenu { id: menu }
        Node {
            id: frame
            anchors.fill: parent
            visible: false

            Node { id: holder; anchors.fill: parent }
            RoundButton { id: back; objectName: "back"; x: Theme.margin; y: Theme.margin; glyph: "glyphs/back.svg" }
            Label { id: title; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter } style: Theme.title }
        }
    }
}
