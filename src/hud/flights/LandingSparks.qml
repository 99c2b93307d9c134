import QtQuick
import Quillory.Engine

// What an item throws up as it lands.
Particles {
    anchors.centerIn: parent
    sources: ["effects/sparkle.svg"]
    size: 46
    speed: 260
    lifeSpan: 0.4
}
