import QtQuick
import Quillory.Engine

// Slowly turning rays behind a prize. They fade outwards as they turn, so half their size is enough to draw them.
Picture {
    id: rays

    width: 760
    height: width
    source: "effects/rays.svg"
    color: Theme.gold
    resolution: 0.5

    NumberAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: rays.visible }
}
