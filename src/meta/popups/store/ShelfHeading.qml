import QtQuick
import Quillory.Engine

// The name of a shelf of the shop, between two golden rules.
Row {
    property alias text: label.text

    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 28

    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 220; height: 6; radius: 3; color: Theme.gold; opacity: 0.7 }
    Label { id: label; style: Theme.title; size: 58 }
    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 220; height: 6; radius: 3; color: Theme.gold; opacity: 0.7 }
}
