import QtQuick
import Quillory.Engine

// Greets a new player from below the first city's levels, and points at the first of them.
Node {
    id: message

    objectName: "mapTutorial"

    Panel {
        anchors { fill: parent; topMargin: 12; bottomMargin: 10 }
        radius: 36
        color: Theme.glass

        Picture { x: parent.width - width - 24; y: 14; width: 150; height: 140; source: "props/suitcase.svg" }
        Label { x: 270; y: 18; width: 490; style: Theme.button; color: Theme.gold; size: 54; text: "Welcome, traveller!" }
        Label { x: 270; y: 94; width: 490; style: Theme.counter; size: 40; text: "Tap level 1 to start your trip" }
    }
    Picture {
        id: hand
        x: 104
        width: 170
        height: width
        source: "props/hand.svg"

        SequentialAnimation on y {
            running: message.visible
            loops: Animation.Infinite

            NumberAnimation { from: -90; to: -58; duration: 450; easing.type: Easing.InOutSine }
            NumberAnimation { to: -90; duration: 450; easing.type: Easing.InOutSine }
        }
    }
}
