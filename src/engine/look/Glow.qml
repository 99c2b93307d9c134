import QtQuick
import Quillory.Engine

// A soft light behind something. Its gradient is smooth, so it is drawn at half its size and loses nothing.
Picture {
    source: "effects/glow.svg"
    resolution: 0.5
}
