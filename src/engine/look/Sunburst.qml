import QtQuick
import Quillory.Engine

// Slowly turning rays behind a prize.
Picture {
    id: rays

    width: 760
    height: width
    source: "effects/rays.svg"
    color: Theme.gold

    NumberAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: rays.visible }
}
