import QtQuick
import Quillory.Engine
import Quillory.Play

// The bird on a golden cell. It flutters down, sits still, and sheds a few feathers when it is caught.
Bird {
    id: bird

    readonly property bool flying: motion.flag
    readonly property bool aside: motion.phase === 1 && !flying
    // Runs down from 1 with each beat; the wings are up while it is above a half.
    property real beat

    objectName: "bird"
    anchors.fill: parent
    animator: motion

    NumberAnimation on beat { from: 0.99; to: 0; duration: 200; loops: Animation.Infinite; running: bird.flying || landing.running; alwaysRunToEnd: true }

    Panel {
        anchors.fill: parent
        anchors.margins: 1
        visible: !bird.flying && !bird.aside
        radius: width * 0.2
        color: Theme.gold
        borderWidth: 4
        gloss: 0.7
        shadow: 10
    }
    Particles {
        anchors.centerIn: parent
        visible: bird.flying
        sources: ["effects/feather.svg"]
        burst: 6; rate: 5; size: 46; speed: 220; gravity: 420; lifeSpan: 0.8; spin: 260
    }
    Animator {
        id: motion
        objectName: "isFlying"
        x: bird.aside ? width * 0.34 : 0
        y: bird.aside ? -height * 0.36 : -height * 0.08
        width: parent.width; height: parent.height
        scale: bird.flying ? 1.7 : bird.aside ? 0.62 : 1.2

        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }

        Item {
            id: body
            width: parent.width; height: parent.height

            Picture { anchors.fill: parent; resolution: 1.7; visible: bird.beat >= 0.5; source: "props/bird.svg" }
            Picture { anchors.fill: parent; resolution: 1.7; visible: bird.beat < 0.5; source: "props/bird_flap.svg" }
        }
    }
    ParallelAnimation {
        id: landing
        running: true

        NumberAnimation { target: body; property: "y"; from: -110; to: 0; duration: 700; easing.type: Easing.OutCubic }
        NumberAnimation { target: body; property: "opacity"; from: 0; to: 1; duration: 250 }
    }
    SequentialAnimation {
        running: bird.flying

        PauseAnimation { duration: 1200 }
        NumberAnimation { target: body; property: "scale"; to: 0.2; duration: 280; easing.type: Easing.InBack }
    }
}
