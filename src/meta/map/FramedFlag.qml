import QtQuick
import Quillory.Engine

// A country's flag in a white frame, a little askew like a sticker on a suitcase.
Panel {
    property alias picture: picture

    width: 168
    height: picture.height + 16
    radius: 22
    shadow: 8
    rotation: -4

    Picture { id: picture; x: 8; y: 8; width: parent.width - 16; height: width * 2 / 3; radius: 15 }
}
