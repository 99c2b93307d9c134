import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Meta

DailyRewardConfirmPopupController {
    objectName: "dailyReward"
    anchors.fill: parent
    view: view
    transformPopup: card
    vignette: veil

    Veil { id: veil }
    DailyRewardConfirmPopupView {
        id: view
        rewardIcon: icon
        rewardCountText: amount
        dollarNote: dollar
        rewardItemAnimator: reward
        box: box
        collectButton: collect
    }

    PopupCard {
        id: card
        title: "Your Daily Gift"
        closable: false

        Panel {
            width: parent.width
            height: 860
            radius: 52
            color: "#4A36B5"
            gloss: 0.35

            Sunburst { anchors.centerIn: parent; opacity: reward.flag ? 0.9 : 0.3 }
            DailyRewardBox {
                id: box
                anchors.horizontalCenter: parent.horizontalCenter
                y: reward.flag ? 420 : 230
                width: 400
                height: width
                boxAnimator: lid
                Behavior on y { enabled: lid.flag; NumberAnimation { duration: 350; easing.type: Easing.OutCubic } }

                Animator {
                    id: lid

                    // From 0, shut, to 1, thrown open.
                    property real lift: 0

                    anchors.fill: parent
                    states: State { name: "open"; when: lid.flag; PropertyChanges { lid.lift: 1 } }
                    transitions: Transition {
                        to: "open"

                        SequentialAnimation {
                            NumberAnimation { target: lid; property: "rotation"; to: -7; duration: 70 }
                            NumberAnimation { target: lid; property: "rotation"; to: 7; duration: 120 }
                            NumberAnimation { target: lid; property: "rotation"; to: 0; duration: 70 }
                            NumberAnimation { target: lid; property: "lift"; duration: 260; easing.type: Easing.OutQuad }
                            ScriptAction { script: lid.cue() }
                        }
                    }

                    Picture { anchors.fill: parent; source: "props/gift_box.svg" }
                    Picture {
                        x: 210 * lid.lift
                        y: -260 * lid.lift
                        width: parent.width
                        height: width
                        rotation: 50 * lid.lift
                        opacity: 1 - Math.pow(lid.lift, 4)
                        source: "props/gift_lid.svg"
                    }
                }
            }
            Animator {
                id: reward
                objectName: "reward"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 60
                width: 600
                height: 450
                visible: flag
                transformOrigin: Item.Bottom
                scale: flag ? 1 : 0
                Behavior on scale { NumberAnimation { duration: 420; easing.type: Easing.OutBack } }

                Particles {
                    anchors.centerIn: parent
                    sources: ["effects/confetti_1.svg", "effects/confetti_2.svg", "effects/confetti_3.svg", "effects/sparkle.svg"]
                    burst: 30
                    rate: 5
                    speed: 460
                    gravity: 300
                    lifeSpan: 1.1
                }
                PrizeIcon { id: icon; anchors.horizontalCenter: parent.horizontalCenter; width: 330; height: width }
                Label { id: amount; objectName: "amount"; y: 316; width: parent.width; style: Theme.display; size: 130 }
                Picture {
                    id: dollar
                    objectName: "dollar"
                    x: 480
                    y: 110
                    width: 170
                    height: width
                    rotation: 10
                    source: "icons/cash.svg"

                    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 140; style: Theme.title; size: 56; text: "+$1.00" }
                }
            }
        }
        PopupButton { id: collect; objectName: "collect"; text: "Collect" }
    }
}
