import QtQuick
import Quillory.Engine

// Confetti, thrown up whenever this is shown.
Particles {
    sources: ["effects/confetti_1.svg", "effects/confetti_2.svg", "effects/confetti_3.svg", "effects/confetti_4.svg"]
    burst: 44
    size: 60
    lifeSpan: 1.9
    speed: 1500
    spread: 110
    gravity: 1500
    spin: 420
}
