import QtQuick
import Quillory.Engine
import Quillory.App

// A button of the test scene's menu: a picture over a text.
IconButton {
    id: tile

    property alias picture: picture.source
    property alias color: plate.color

    width: (parent as TileGrid).cellSize.width
    height: (parent as TileGrid).cellSize.height

    Panel { id: plate; anchors.fill: parent; color: Theme.blue; radius: 36; lip: 10; gloss: 0.4; shadow: 6 }
    Picture { id: picture; anchors { fill: parent; margins: 18; bottomMargin: 78 } }
    Label {
        anchors { bottom: parent.bottom; bottomMargin: 24; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 28
        style: Theme.button
        size: 34
        outlineColor: Qt.darker(plate.color, 1.7)
        text: tile.text
    }
}
