import QtQuick
import Quillory.Engine

// Sparkles that come and go within this rectangle.
Particles {
    sources: ["effects/sparkle.svg"]
    rate: 5
    size: 76
    lifeSpan: 1
    speed: 30
    spin: 60
}
