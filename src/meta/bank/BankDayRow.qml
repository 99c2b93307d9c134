import QtQuick
import Quillory.Engine
import Quillory.Meta

// One day in the bank's list of daily rewards.
DailyRewardItemController {
    id: row

    width: 1016
    height: 160
    visible: false
    title: title
    rewardText: amount
    icon: icon
    collectButton: collect

    Panel { anchors.fill: parent; radius: 44; color: row.isCurrentDay ? Theme.green : "white"; borderWidth: 6; lip: 10; gloss: 0.3; shadow: 10 }
    Sunburst { objectName: "today"; anchors.centerIn: icon; width: 230; color: "white"; visible: row.isCurrentDay }
    Label { id: title; x: 48; height: 150; style: row.isCurrentDay ? Theme.title : Theme.heading; size: 56 }
    PrizeIcon { id: icon; x: 320; y: 14; width: 124; height: width; visible: !row.isCollected }
    Label { id: amount; objectName: "amount"; x: 464; height: 150; style: title.style; size: 62; visible: !row.isCollected }
    Picture { objectName: "collected"; x: 790; y: 20; width: 110; height: width; visible: row.isCollected; source: "icons/check_badge.svg" }
    Picture { x: 805; y: 34; width: 80; height: width; visible: !row.isCollected && !row.isCurrentDay; source: "icons/lock.svg" }
    PillButton { id: collect; objectName: "collect"; x: 700; y: 20; width: 290; height: 114; color: Theme.rewardButton; textSize: 50; text: "Collect" }
}
