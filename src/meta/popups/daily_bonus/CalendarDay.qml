import QtQuick
import Quillory.Engine
import Quillory.Meta

// A leaf of the daily bonus calendar.
DailyBonusItemController {
    id: day

    property color color: Theme.blue
    // The last day's leaf is as wide as the calendar, with treasure on both sides of its prize.
    property bool grand: false

    width: 264
    height: 310
    visible: false
    title: title
    rewardText: amount
    icon: icon

    Panel {
        anchors.fill: parent
        radius: 40
        color: day.isCurrentDay ? "#FFE27A" : day.isCollected ? "#DDEFD2" : day.grand ? "#E9DEFF" : "white"
        borderWidth: day.isCurrentDay ? 10 : 5
        borderColor: header.color
        lip: 10
        shadow: day.isCurrentDay ? 22 : 6
    }
    Sunburst { objectName: "today"; anchors.centerIn: icon; width: 250; color: "white"; visible: day.isCurrentDay }
    Panel {
        id: header
        width: parent.width
        height: 76
        radius: 36
        color: day.isCurrentDay ? Theme.orange : day.isCollected ? Theme.green : day.color
        gloss: 0.5

        Label { id: title; anchors.centerIn: parent; style: Theme.caption; outlineColor: Qt.darker(header.color, 1.7) }
    }
    Item {
        anchors.fill: parent
        visible: day.grand

        Picture { x: 50; y: 84; width: 210; height: width; source: "props/gift_open.svg" }
        Picture { x: parent.width - width - 50; y: 84; width: 200; height: width; source: "props/chest_open.svg" }
    }
    PrizeIcon { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 86; width: 146; height: width; opacity: day.isCollected ? 0.45 : 1 }
    Label { id: amount; objectName: "amount"; x: 20; y: 222; width: parent.width - 40; style: Theme.heading; size: 56; opacity: icon.opacity }
    Picture { objectName: "collected"; anchors.centerIn: icon; width: 116; height: width; rotation: -8; visible: day.isCollected; source: "icons/check_badge.svg" }
}
