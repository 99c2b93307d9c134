pragma ComponentBehavior: Bound
import QtQuick
import Quillory.Engine
import Quillory.Meta

// Confetti for every prize, and a rain of banknotes or coins for those two.
Animator {
    id: celebration

    readonly property int cash: 1
    readonly property int coins: 2

    component Cannon: ConfettiBurst {
        y: celebration.height * 0.72
        visible: celebration.flag
        burst: 32
        speed: 2300
        spread: 44
        gravity: 2000
        lifeSpan: 2
    }

    Cannon { direction: 68 }
    Cannon { x: parent.width; direction: 112 }
    Particles {
        y: -1200
        width: parent.width
        height: 1130
        visible: celebration.flag && (celebration.phase === celebration.cash || celebration.phase === celebration.coins)
        sources: [celebration.phase === celebration.cash ? "icons/cash.svg" : "icons/coin.svg"]
        burst: 34
        size: 130
        speed: 1300
        direction: 270
        spread: 30
        gravity: 900
        lifeSpan: 2.2
        spin: 260
    }
}
