import QtQuick
import Quillory.Engine

// Banknotes that keep springing up from behind a prize.
Particles {
    objectName: "cashSparkle"
    sources: ["icons/cash.svg"]
    burst: 10
    rate: 6
    size: 110
    lifeSpan: 1.4
    speed: 800
    spread: 130
    gravity: 900
}
