import QtQuick
import Quillory.Engine

// An icon over a word, as in the level's top bar.
IconButton {
    id: button

    property alias picture: image.source

    implicitWidth: 124
    implicitHeight: 124
    opacity: interactable ? 1 : 0.55

    Picture { id: image; anchors { fill: parent; margins: 6; topMargin: -4; bottomMargin: 22 } }
    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -6 }
        width: parent.width
        height: 42
        radius: height
        borderWidth: 3
        color: Theme.purple

        Label { anchors.centerIn: parent; width: parent.width - 18; style: Theme.counter; size: 28; text: button.text }
    }
}
