import QtQuick
import Quillory.Engine

// A picture that fills the screen.
Picture {
    anchors.fill: parent
    mode: Picture.Crop
}
