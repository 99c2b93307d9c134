import QtQuick
import Quillory.Engine
import Quillory.Meta
import Quillory.App

Node {
    anchors.fill: parent

    PathMapSceneInstaller {}
    PathMapScreen {
        id: screen

        footerHeight: controls.anchors.margins * 2 + back.height

        PathMapControls {
            id: controls
            anchors { fill: parent; margins: Theme.margin }
            map: screen.map
            backButton: back
            walkUpButton: up
            walkDownButton: down

            RoundButton { id: back; objectName: "back"; anchors.bottom: parent.bottom; glyph: "glyphs/back.svg" }
            Row {
                anchors { right: parent.right; bottom: parent.bottom }
                spacing: 20

                RoundButton { id: up; objectName: "walkUp"; color: Theme.purple; glyph: "glyphs/up.svg" }
                RoundButton { id: down; objectName: "walkDown"; color: Theme.purple; glyph: "glyphs/down.svg" }
            }
        }
    }
}
