import QtQuick
import Quillory.Engine
import Quillory.Play

// A tier: a lock, then a chest with the trophies gathered for it, and at last the open chest.
TierView {
    id: row

    required property int number
    readonly property bool reached: count.visible
    readonly property bool full: reached && count.fillAmount === 1
    readonly property var rewardSprites: ["icons/coin.svg", "icons/gp.svg"]

    objectName: "tier" + number
    width: parent.width
    height: 158
    slider: count
    tierImage: emblem
    closedImage: "icons/lock.svg"
    openedTierImage: "props/chest_closed.svg"
    winAmountClosedText: closedReward
    winAmountOpenedText: openedReward
    trophiesAmountText: amount
    moveTo: cup

    Panel {
        anchors.fill: parent
        radius: 40
        color: row.full ? "#DDF5D2" : row.reached ? "white" : Theme.sand
        borderWidth: row.reached ? 6 : 0
        borderColor: row.full ? Theme.green : Theme.purple
        lip: 6
    }
    Item {
        x: 20; y: 8
        width: 136; height: width

        Glow { anchors.centerIn: parent; width: 200; height: width; visible: row.reached; color: Theme.gold }
        Picture { id: emblem; anchors.fill: parent; visible: !row.full; scale: row.reached ? 1 : 0.66; source: "icons/lock.svg" }
        Picture { anchors.fill: parent; visible: row.full; source: "props/chest_open.svg" }
        Particles {
            anchors.centerIn: parent
            visible: row.full
            sources: ["effects/confetti_1.svg", "effects/confetti_2.svg", "effects/confetti_3.svg", "effects/sparkle.svg"]
            burst: 16; size: 40; speed: 520; spread: 140; gravity: 900; lifeSpan: 0.9; spin: 400
        }
    }
    Label {
        x: 180; y: (row.reached ? 44 : 76) - height / 2
        style: Theme.heading
        size: 46
        color: row.reached ? Theme.ink : Theme.softInk
        text: "Tier " + row.number
    }
    Label {
        id: closedReward
        objectName: "reward"
        x: row.width - width - 36; y: 76 - height / 2
        visible: false
        style: Theme.heading
        size: 50
        color: Theme.softInk
        sprites: row.rewardSprites
    }
    Label {
        id: openedReward
        objectName: "reward"
        x: row.width - width - 36; y: 44 - height / 2
        visible: false
        style: Theme.heading
        size: 50
        color: Theme.purple
        sprites: row.rewardSprites
    }
    ProgressBar {
        id: count
        x: 212; y: 82
        width: row.width - x - 36; height: 52
        visible: false
        color: row.full ? Theme.green : Theme.orange

        Label { id: amount; objectName: "trophies"; anchors.centerIn: parent; style: Theme.caption; size: 36 }
    }
    Picture {
        id: cup
        x: 174; y: 72
        width: 72; height: width
        visible: row.reached
        resolution: 1.4
        source: row.full ? "icons/check_badge.svg" : "icons/trophy_gold.svg"
    }
}
