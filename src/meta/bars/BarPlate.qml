import QtQuick
import Quillory.Engine

// The body of a bar along the edge of the map.
Blocker {
    // Where its golden rim lies.
    property alias rimY: rim.y

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#5648B8" }
            GradientStop { position: 1; color: "#3B3290" }
        }
    }
    Rectangle { id: rim; width: parent.width; height: 8; color: Theme.gold }
}
