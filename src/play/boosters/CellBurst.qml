import QtQuick
import Quillory.Engine
import Quillory.Play

// The burst in which a booster lands on a cell.
ExplosionController {
    id: burst

    property color color: Theme.gold

    anchors.fill: parent
    visible: false

    Picture {
        anchors.centerIn: parent
        width: burst.width * 2.4; height: width
        source: "effects/ring.svg"
        color: burst.color

        NumberAnimation on scale { running: burst.visible; from: 0.2; to: 1; duration: 450; easing.type: Easing.OutCubic }
        NumberAnimation on opacity { running: burst.visible; from: 1; to: 0; duration: 450; easing.type: Easing.InQuad }
    }
    Particles { anchors.centerIn: parent; sources: ["effects/sparkle.svg"]; color: burst.color; burst: 12; size: 72; speed: 380; lifeSpan: 0.7 }
    Particles { anchors.centerIn: parent; sources: ["effects/sparkle.svg"]; burst: 6; size: 52; speed: 240; lifeSpan: 0.6 }
    Particles { anchors.centerIn: parent; sources: ["icons/star.svg"]; burst: 4; size: 56; speed: 520; spread: 140; gravity: 1400; lifeSpan: 0.8 }
}
