import QtQuick
import Quillory.Engine

// One of the bank's four tabs. The chosen one is the one that takes no taps.
IconButton {
    id: tab

    property alias picture: picture.source

    width: 212
    height: 190

    Panel { anchors.fill: parent; radius: 40; color: tab.interactable ? Theme.purple : Theme.orange; borderWidth: 5; lip: 10; gloss: 0.5; shadow: 8 }
    Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 106; height: width }
    Label { x: 12; y: 120; width: parent.width - 24; style: Theme.caption; size: 38; text: tab.text }
}
