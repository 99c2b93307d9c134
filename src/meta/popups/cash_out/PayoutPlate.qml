import QtQuick
import Quillory.Engine

// A sum of money or points on a plate across a card.
Panel {
    property alias label: label

    width: parent.width
    height: 116
    radius: 40
    color: Theme.sand

    Label { id: label; objectName: "balance"; anchors.centerIn: parent; width: parent.width - 64; style: Theme.heading; size: 54 }
}
