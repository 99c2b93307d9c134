import QtQuick
import Quillory.Engine
import Quillory.Meta

ScratchItemController {
    objectName: "cell"
    view: view

    ScratchItemView { id: view; icon: icon; countTextBg: plate; countText: count; backLight: light }
    Panel { anchors { fill: parent; margins: 7 } radius: 36; color: Theme.cream; lip: 8 }
    Node {
        id: light
        objectName: "light"
        anchors.fill: parent

        Panel { anchors { fill: parent; margins: 2 } radius: 40; color: Theme.gold; gloss: 0.8; borderWidth: 7 }
        Picture { anchors.fill: parent; source: "effects/rays.svg" }
    }
    PrizeIcon {
        id: icon
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -28
        // The boosters, from the sixth currency on, are slimmer and so drawn larger.
        width: phase >= 6 ? 164 : 146
        height: width
        opacity: phase > 0 ? 1 : 0
        heaped: false
        resolution: 1.3

        SequentialAnimation on rotation {
            running: icon.flag
            loops: Animation.Infinite
            alwaysRunToEnd: true
            NumberAnimation { to: -14; duration: 80; easing.type: Easing.OutSine }
            NumberAnimation { to: 14; duration: 160; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0; duration: 80; easing.type: Easing.InSine }
        }
    }
    Panel {
        id: plate
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
        width: Math.max(110, count.width + 36)
        height: 56
        radius: height
        color: Theme.ink

        Label { id: count; objectName: "count"; anchors.centerIn: parent; width: Math.min(implicitWidth, 190); style: Theme.counter; size: 40 }
    }
}
