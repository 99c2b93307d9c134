import QtQuick
import Quillory.Engine

// A country's flag in a white frame.
Node {
    id: flag

    property alias picture: picture
    readonly property real frame: width * 0.035

    height: (width - 2 * frame) * 2 / 3 + 2 * frame

    Panel { anchors.fill: parent; radius: flag.width * 0.1; shadow: 18 }
    Picture { id: picture; anchors { fill: parent; margins: flag.frame } mode: Picture.Crop; radius: flag.width * 0.07 }
}
