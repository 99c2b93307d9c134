import QtQuick
import Quillory.Engine

// One step of the trail behind a flying booster.
Particles {
    z: -1
    sources: ["effects/sparkle.svg"]
    color: Theme.gold
    burst: 2
    size: 56
    speed: 90
    lifeSpan: 0.5
}
