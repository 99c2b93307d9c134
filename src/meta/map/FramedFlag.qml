import QtQuick
import Quillory.Engine

// A country's flag in a white frame, by default a little askew like a sticker on a suitcase.
Node {
    id: flag

    property alias picture: picture
    readonly property real frame: Math.max(8, width * 0.035)

    width: 168
    height: (width - 2 * frame) * 2 / 3 + 2 * frame
    rotation: -4

    Panel { id: mount; anchors.fill: parent; radius: Math.max(22, flag.width * 0.1); shadow: Math.min(flag.frame, 18) }
    Picture { id: picture; anchors { fill: parent; margins: flag.frame } mode: Picture.Crop; radius: mount.radius * 0.7 }
}
