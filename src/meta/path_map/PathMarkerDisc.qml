import QtQuick
import Quillory.Engine

// The face of a level's marker in one of its states.
Node {
    property alias color: plate.color
    property alias borderColor: plate.borderColor
    property alias number: number

    anchors.centerIn: parent
    width: 176
    height: width + plate.lip

    Panel { id: plate; anchors.fill: parent; radius: width; borderWidth: 9; lip: 12; gloss: Theme.buttonGloss; shadow: 12 }
    Label {
        id: number
        anchors { centerIn: parent; verticalCenterOffset: -plate.lip / 2 }
        width: parent.width * 0.72
        style: Theme.button
        size: parent.width * 0.42
        outlineColor: Qt.darker(plate.color, 1.7)
    }
}
