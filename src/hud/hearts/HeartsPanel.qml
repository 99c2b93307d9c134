import QtQuick
import Quillory.Engine
import Quillory.Hud

// The hearts' pill, with the clock hanging below it.
HeartPanelController {
    property alias clock: clock

    anchors.fill: parent
    view: pill
    heartView: flight

    ClockController {
        id: clock
        objectName: "heartsClock"
        view: face
        visible: false
        anchors { top: parent.bottom; topMargin: -8; horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 12 }
        width: 128; height: 38

        ClockView {
            id: face
            anchors.fill: parent
            timerText: time

            Panel { anchors.fill: parent; radius: height / 2; color: Theme.coral; borderWidth: 3; gloss: 0.3 }
            Label { id: time; anchors.centerIn: parent; style: Theme.counter; size: 29 }
        }
    }
    CounterPill {
        id: pill
        name: "hearts"
        icon: "icons/heart.svg"
        riseColor: "#FF9AA4"
        plus: true

        HeartPanelView {
            id: flight
            anchors.centerIn: parent
            animator: beat
            catcher: pill.badge
            sparks: sparks

            item: FlyHeart {
                objectName: "flyingHeart"

                Node {
                    SequentialAnimation on scale {
                        NumberAnimation { from: 0.2; to: 1; duration: 280; easing.type: Easing.OutBack }
                        NumberAnimation { to: 0.4; duration: 720; easing.type: Easing.InQuad }
                    }

                    Glow { anchors.centerIn: parent; width: 400; height: width; color: "#FF9AA4" }
                    Particles { sources: ["icons/heart.svg", "effects/sparkle.svg"]; burst: 8; rate: 16; size: 64; speed: 420 }
                    Picture { anchors.centerIn: parent; width: 220; height: width; source: "icons/heart.svg" }
                }
            }

            LandingSparks { id: sparks }
        }
    }
    Animator {
        id: beat
        objectName: "AddHeart"

        SequentialAnimation {
            running: beat.flag
            loops: 3

            NumberAnimation { target: pill; property: "iconScale"; to: 1.2; duration: 120; easing.type: Easing.OutQuad }
            NumberAnimation { target: pill; property: "iconScale"; to: 1; duration: 200; easing.type: Easing.InOutQuad }
        }
    }
}
