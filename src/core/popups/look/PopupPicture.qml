import QtQuick
import Quillory.Engine

// The illustration of a popup's card, on a soft glow.
Item {
    property alias source: picture.source
    property alias picture: picture

    width: parent.width
    height: 300

    Glow { anchors.centerIn: parent; width: parent.height * 1.5; height: width; color: Theme.gold; opacity: 0.55 }
    Picture { id: picture; anchors.fill: parent }
}
