import QtQuick
import Quillory.Engine
import Quillory.Meta

// A gift box that rattles each time its flag is raised, throws off its lid and lets out its prize, and then cues.
Animator {
    id: gift

    property alias prize: prize
    // From 0 to 1 as the prize comes out.
    property real opened: 0
    property real lidFlight: 0

    width: 400
    height: width

    Picture {
        id: prize
        anchors.horizontalCenter: parent.horizontalCenter
        y: 90 - 250 * gift.opened
        width: 330
        height: width
        scale: gift.opened
    }
    Item {
        id: box
        anchors.fill: parent
        transformOrigin: Item.Bottom

        Picture { anchors.fill: parent; source: "props/gift_box.svg" }
        Picture {
            x: 330 * gift.lidFlight
            y: -900 * gift.lidFlight + 480 * gift.lidFlight * gift.lidFlight
            width: parent.width
            height: parent.height
            rotation: 70 * gift.lidFlight
            opacity: Math.min(1, 4 * (1 - gift.lidFlight))
            source: "props/gift_lid.svg"
        }
    }
    ConfettiBurst { anchors.centerIn: parent; visible: gift.lidFlight > 0 }

    states: State { name: "open"; when: gift.flag; PropertyChanges { gift.opened: 1; gift.lidFlight: 1 } }
    transitions: Transition {
        to: "open"

        SequentialAnimation {
            PauseAnimation { duration: 200 }
            SequentialAnimation {
                loops: 3
                NumberAnimation { target: box; property: "rotation"; to: -7; duration: 60 }
                NumberAnimation { target: box; property: "rotation"; to: 7; duration: 60 }
            }
            ParallelAnimation {
                NumberAnimation { target: box; property: "rotation"; to: 0; duration: 60 }
                NumberAnimation { target: gift; property: "lidFlight"; duration: 650 }
                NumberAnimation { target: gift; property: "opened"; duration: 500; easing.type: Easing.OutBack }
            }
            ScriptAction { script: gift.cue() }
        }
    }
}
