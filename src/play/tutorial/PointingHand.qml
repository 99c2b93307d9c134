import QtQuick
import Quillory.Engine

// A hand whose fingertip lies on this node's centre. Its animator presses the finger down once.
Node {
    property alias animator: press

    Animator {
        id: press
        objectName: "StartAnimation"

        SequentialAnimation on scale {
            running: press.flag

            NumberAnimation { to: 0.82; duration: 150; easing.type: Easing.OutQuad }
            NumberAnimation { to: 1; duration: 200; easing.type: Easing.OutBack }
        }

        Picture { x: -width * 0.25; y: -height * 0.07; width: 210; height: width; source: "props/hand.svg" }
    }
}
