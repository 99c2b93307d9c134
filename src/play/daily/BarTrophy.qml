import QtQuick
import Quillory.Engine
import Quillory.Play

// A cup on the progress bar. Until it is won, a tag says how many birds it takes.
Trophy {
    id: trophy

    readonly property bool won: cup.flag
    readonly property var metals: ["bronze", "silver", "gold"]

    objectName: won ? "wonTrophy" : "trophy"
    width: 92; height: width
    amountText: amount
    animator: cup

    Picture { anchors.centerIn: parent; width: 170; height: width; visible: trophy.won; source: "effects/rays.svg"; color: Theme.gold }
    Animator {
        id: cup
        anchors.fill: parent

        Picture { anchors.fill: parent; resolution: 1.6; source: "icons/trophy_" + trophy.metals[cup.phase] + ".svg" }
        Picture { x: 58; y: 48; width: 42; height: width; visible: trophy.won; source: "icons/check_badge.svg" }
    }
    Panel {
        x: 56; y: 46
        width: amount.width + 58; height: 44
        visible: amount.visible
        radius: height
        color: Theme.cream
        borderWidth: 3
        borderColor: Theme.gold

        Picture { x: 4; y: 1; width: 40; height: width; source: "props/bird_flap.svg" }
    }
    Label { id: amount; x: 102; y: 68 - height / 2; style: Theme.heading; size: 32 }
    Particles {
        anchors.centerIn: parent
        visible: trophy.won
        sources: ["effects/sparkle.svg", "icons/star.svg"]
        burst: 12; size: 44; speed: 320; lifeSpan: 0.7
    }
    SequentialAnimation {
        running: trophy.won

        NumberAnimation { target: cup; property: "scale"; to: 1.7; duration: 220; easing.type: Easing.OutQuad }
        NumberAnimation { target: cup; property: "scale"; to: 1.1; duration: 520; easing.type: Easing.OutBounce }
    }
}
