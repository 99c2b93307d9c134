import QtQuick
import Quillory.Engine
import Quillory.Hud

// The flash out of which a prize appears.
FlyingItem {
    id: flash

    property color color: Theme.gold
    property real progress

    NumberAnimation on progress { from: 0; to: 1; duration: 750; easing.type: Easing.OutCubic }

    Glow {
        anchors.centerIn: parent
        width: 560; height: width
        color: flash.color
        scale: 0.4 + flash.progress * 0.8
        opacity: Math.min(1, 2.5 * (1 - flash.progress))
    }
    Picture {
        anchors.centerIn: parent
        width: 440; height: width
        source: "effects/ring.svg"
        scale: flash.progress
        opacity: 1 - flash.progress
    }
    Particles { sources: ["effects/sparkle.svg"]; burst: 12; size: 72; speed: 520; lifeSpan: 0.7 }
}
