import QtQuick
import Quillory.Engine

// Tells the player that no real service is behind what they see.
Panel {
    property alias text: caption.text
    property alias textSize: caption.size

    width: caption.width + height * 0.8
    height: caption.size * 1.9
    radius: height
    color: Theme.gold

    Label { id: caption; anchors.centerIn: parent; style: Theme.heading; size: 30; text: "SIMULATED" }
}
