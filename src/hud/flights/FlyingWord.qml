import QtQuick
import Quillory.Engine
import Quillory.Hud

FlyBonusWord {
    objectName: "flyingWord"
    text: word
    backGround: plate
    durationStartScaling: 0.55
    durationMove: 0.5
    animationCurve.type: Easing.InCubic

    Particles { sources: ["effects/sparkle.svg"]; color: Theme.gold; burst: 14; size: 70; speed: 520; lifeSpan: 0.7 }
    Panel {
        id: plate
        anchors.centerIn: parent
        width: word.width + 110; height: 140
        radius: 48
        borderWidth: 6
        lip: 8
        gloss: 0.5
        shadow: 14
    }
    Label { id: word; anchors.centerIn: parent; anchors.verticalCenterOffset: -4; style: Theme.title; size: 84 }
    Picture {
        anchors { horizontalCenter: plate.left; verticalCenter: plate.top; horizontalCenterOffset: 14; verticalCenterOffset: 14 }
        width: 88; height: width
        rotation: -16
        source: "icons/star.svg"
    }
}
