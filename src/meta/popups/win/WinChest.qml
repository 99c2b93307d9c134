import QtQuick
import Quillory.Engine
import Quillory.Meta

// The chest. When its flag is raised it rattles, crouches and bursts open.
Animator {
    id: chest

    property bool open: false

    width: 520
    height: width
    clipLength: 1100

    Item {
        id: body
        anchors.fill: parent
        transformOrigin: Item.Bottom

        Picture { anchors.fill: parent; opacity: chest.open ? 0 : 1; source: "props/chest_closed.svg" }
        Picture { anchors.fill: parent; opacity: chest.open ? 1 : 0; source: "props/chest_open.svg" }
    }
    Item {
        anchors.fill: parent
        visible: chest.open

        Twinkles { anchors.fill: parent }
        Particles {
            anchors.centerIn: parent
            sources: ["icons/coin.svg"]
            burst: 22
            size: 96
            lifeSpan: 1.3
            speed: 1500
            spread: 80
            gravity: 2400
        }
    }

    PropertyAction { target: chest; property: "open"; value: false; running: !chest.flag }
    SequentialAnimation {
        running: chest.flag

        SequentialAnimation {
            loops: 4
            NumberAnimation { target: body; property: "rotation"; to: -5; duration: 65 }
            NumberAnimation { target: body; property: "rotation"; to: 5; duration: 65 }
        }
        ParallelAnimation {
            NumberAnimation { target: body; property: "rotation"; to: 0; duration: 80 }
            NumberAnimation { target: body; property: "scale"; to: 0.84; duration: 240; easing.type: Easing.OutQuad }
        }
        PropertyAction { target: chest; property: "open"; value: true }
        ScriptAction { script: chest.cue() }
        NumberAnimation { target: body; property: "scale"; to: 1; duration: 340; easing.type: Easing.OutBack; easing.overshoot: 6 }
    }
}
