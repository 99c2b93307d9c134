import QtQuick
import Quillory.Engine
import Quillory.Hud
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

        counters: Node {
            anchors.fill: parent

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.margin
                spacing: 18

                HeartsCounter {}
                CoinsCounter {}
                GpCounter {}
                CashCounter {}
            }
        }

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
