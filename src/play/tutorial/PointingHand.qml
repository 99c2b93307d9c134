import QtQuick
import Quillory.Engine

// A hand whose fingertip lies on this node's centre.
Node {
    Picture { x: -width * 0.25; y: -height * 0.07; width: 210; height: width; source: "props/hand.svg" }
}
