import QtQuick
import Quillory.Engine

// The illustration of a popup's card, on a soft glow.
Item {
    property alias source: picture.source
    property alias picture: picture

    width: parent.width
    height: 300

    Picture { anchors.centerIn: parent; width: parent.height * 1.5; height: width; source: "effects/glow.svg"; color: Theme.gold; opacity: 0.55 }
    Picture { id: picture; anchors.fill: parent }
}
