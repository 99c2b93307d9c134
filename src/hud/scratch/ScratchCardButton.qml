import QtQuick
import Quillory.Engine
import Quillory.Hud

DailyScratchCardOpener {
    implicitWidth: 140
    implicitHeight: 140
    button: button
    look: look

    Animator {
        id: look

        readonly property bool fresh: phase === DailyScratchCardOpener.CardLeft
        readonly property bool spent: phase === DailyScratchCardOpener.NoCardLeft
    }
    IconButton {
        id: button
        objectName: "scratchCard"
        anchors.fill: parent

        Glow { anchors.centerIn: parent; width: parent.width * 1.5; height: width; visible: look.fresh; color: Theme.gold }
        Picture {
            anchors { fill: parent; margins: 6; topMargin: -4; bottomMargin: 16 }
            source: "icons/scratch_card.svg"
            color: look.spent ? "#A9A8BE" : "white"

            SequentialAnimation on rotation {
                running: look.fresh
                loops: 3
                alwaysRunToEnd: true
                NumberAnimation { to: -10; duration: 120; easing.type: Easing.OutSine }
                NumberAnimation { to: 10; duration: 240; easing.type: Easing.InOutSine }
                NumberAnimation { to: 0; duration: 120; easing.type: Easing.InSine }
            }
        }
        Panel {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -6 }
            width: parent.width + 8
            height: 42
            radius: height
            borderWidth: look.spent ? 0 : 3
            color: look.spent ? Theme.glass : Theme.purple

            Label {
                objectName: "caption"
                anchors.centerIn: parent
                width: parent.width - 18
                style: Theme.counter
                size: 28
                text: look.spent ? "Tomorrow" : "Scratch"
            }
        }
        Panel {
            objectName: "badge"
            x: parent.width - 38
            y: -10
            width: 46
            height: width
            radius: width
            borderWidth: 4
            color: Theme.coral
            visible: look.fresh

            Label { anchors.centerIn: parent; style: Theme.counter; size: 32; text: "!" }
        }
    }
}
