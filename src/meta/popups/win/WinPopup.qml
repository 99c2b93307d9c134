import QtQuick
import Quillory.Engine
import Quillory.Hud
import Quillory.Meta

WinLevelPopupController {
    objectName: "win"
    anchors.fill: parent
    // What a popup over it, such as the level gift, hides.
    transformPopup: stage
    view: view
    celebration: celebration
    exits: exits
    giftDraw: giftDraw
    coinsPanel: coinsPanel
    coinFlight: coinFlight

    WinLevelPopupView {
        id: view
        doubleRewardButon: doubleButton
        claimRewardButon: claim
        soloClaimRewardButton: soloClaim
        ernMoreGP: earnPoints
        closeToMapButton: mapButton
        nextLevelButton: next
        rewardText: reward
        titleText: title
        steps: steps
        progressbarImg: progress
        randomTitleWords: ["Fantastic!", "Brilliant!", "Well done!", "Amazing!", "Superb!", "Wonderful!", "Excellent!"]
    }
    WinCelebration {
        id: celebration
        panel: panel
        topPanel: topPanel
        text: headline
        logo: stars
        bar: bar
        rewardBox: rewardBox
        bgBoxTr: chestRays
        iconCoin: rewardCoin
        rewardText: reward
        buttons: buttons
        claimBtnCanvasGroup: claimGroup
        nextBtnTr: next
        nextBtnShine: shine
    }
    WinPopupExits { id: exits; view: view }
    LevelGiftDraw { id: giftDraw }
    RewardBox { id: rewardBox; rewardBoxClip: chest }

    Blocker { anchors.fill: parent }
    Node {
        id: panel
        anchors.fill: parent

        Node {
            id: stage
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 30
            width: 1080
            height: 1660

            Sunburst { anchors.centerIn: stars; width: 1200; color: "white"; opacity: 0.7 * stars.opacity }
            Node {
                id: chestRays
                anchors.centerIn: chest

                Sunburst { anchors.centerIn: parent; width: 1000; scale: 2.2; visible: chestRays.scale > 0 }
                Glow { anchors.centerIn: parent; width: 900; height: width; scale: 2; color: Theme.gold }
            }
            Animator {
                id: stars
                anchors.horizontalCenter: parent.horizontalCenter
                width: 720
                height: 320

                WinStar { y: 100; width: 220; rotation: -16; earned: stars.flag }
                WinStar { x: 500; y: 100; width: 220; rotation: 16; earned: stars.flag; delay: 360 }
                WinStar { x: 210; width: 300; earned: stars.flag; delay: 180 }
            }
            Picture {
                id: headline
                anchors.horizontalCenter: parent.horizontalCenter
                y: 290
                width: 1000
                height: width * 2 / 9
                source: "props/ribbon.svg"

                Label {
                    id: title
                    objectName: "title"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -parent.height * 0.08
                    width: parent.width * 0.68
                    style: Theme.display
                    size: 96
                    outlineColor: Qt.darker(Theme.coral, 1.7)
                }
            }
            Item {
                anchors.fill: chest
                opacity: headline.opacity

                Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 240; width: 840; height: 380; source: "props/cloud_2.svg" }
            }
            WinChest { id: chest; anchors.horizontalCenter: parent.horizontalCenter; y: 520; opacity: headline.opacity }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 1010
                spacing: 16

                Picture { id: rewardCoin; anchors.verticalCenter: parent.verticalCenter; width: 116; height: width; source: "icons/coin.svg" }
                Label { id: reward; objectName: "reward"; style: Theme.display; color: Theme.gold }
            }
            Node {
                id: bar
                anchors.horizontalCenter: parent.horizontalCenter
                y: 1180
                width: 780
                height: 110

                ProgressBar { id: progress; objectName: "progress"; anchors.centerIn: parent; width: 720; height: 80; color: Theme.orange }
                Label { id: steps; objectName: "steps"; anchors.centerIn: parent; width: 520; style: Theme.caption; size: 48 }
                Picture { x: -20; y: -12; width: 120; height: width; source: "icons/pin.svg" }
                Picture { x: parent.width - 100; y: -12; width: 124; height: width; source: "props/chest_closed.svg" }
            }
            Node {
                id: buttons
                y: 1330
                width: parent.width
                height: 170

                Node {
                    id: claimGroup
                    anchors.fill: parent

                    PillButton { id: soloClaim; objectName: "claim"; anchors.centerIn: parent; width: 640; height: 164; textSize: 68; color: Theme.rewardButton; text: "Claim" }
                    PillButton { id: claim; objectName: "claim"; x: 70; width: 380; height: 164; textSize: 64; text: "Claim" }
                    PillButton {
                        id: doubleButton
                        objectName: "double"
                        x: 480
                        width: 530
                        height: 164
                        textSize: 64
                        color: Theme.rewardButton
                        glyph: "glyphs/video.svg"
                        text: "Claim x2"
                    }
                }
                PillButton {
                    id: next
                    objectName: "next"
                    anchors.centerIn: parent
                    width: 640
                    height: 164
                    textSize: 68
                    text: "Next Level"

                    ButtonShine { id: shine }
                }
                PillButton {
                    id: earnPoints
                    objectName: "earnPoints"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 18 }
                    width: 640
                    height: 124
                    textSize: 46
                    color: Theme.rewardButton
                    glyph: "glyphs/video.svg"
                    text: "+350 Genius Points"
                }
            }
            Item {
                anchors.fill: parent
                visible: stars.flag

                ConfettiBurst { y: 900; burst: 30; direction: 68; spread: 40; speed: 2100; lifeSpan: 2.4 }
                ConfettiBurst { x: parent.width; y: 900; burst: 30; direction: 112; spread: 40; speed: 2100; lifeSpan: 2.4 }
                Twinkles { x: 120; width: 840; height: 340; rate: 3 }
            }
        }

        Node {
            id: topPanel
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            height: 124
            visible: opacity > 0

            RoundButton { id: mapButton; objectName: "map"; glyph: "glyphs/map.svg" }
            CoinsPanelWinPopup {
                id: coinsPanel
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 330
                height: 100
                textCoins: coins
                button: store

                IconButton {
                    id: store
                    objectName: "store"
                    anchors.fill: parent

                    Panel { anchors { fill: parent; leftMargin: 40; topMargin: 10; bottomMargin: 10 } radius: height; color: Theme.glass }
                    Label { id: coins; objectName: "coins"; x: 108; width: 136; height: parent.height; style: Theme.counter }
                    Picture { id: coin; width: 100; height: width; source: "icons/coin.svg" }
                    Panel {
                        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        width: 66
                        height: width
                        radius: width
                        color: Theme.green
                        gloss: Theme.buttonGloss

                        Picture { anchors { fill: parent; margins: 14 } source: "glyphs/plus.svg" }
                    }
                }
                CoinFlight { id: coinFlight; x: coin.width / 2; y: coin.height / 2; catcher: coin }
            }
        }
    }
}
