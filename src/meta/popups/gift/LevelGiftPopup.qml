import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Hud
import Quillory.Meta

LevelCongratulationPopupController {
    id: popup

    readonly property var sprites: [
        "icons/coin.svg", "icons/gp.svg", "icons/cash.svg", "icons/heart.svg",
        "icons/light_bulb.svg", "icons/target.svg", "icons/wand.svg"
    ]

    objectName: "gift"
    anchors.fill: parent
    view: view
    animationInvoker: invoker
    transformPopup: card
    vignette: veil

    Veil { id: veil }
    FlyAnimationInvoker { id: invoker }
    LevelCongratulationPopupView {
        id: view
        winAmount: amount
        gpWin: points
        prizeImage: gift.prize
        box: gift
        collect: collect
        infoButton: infoButton
        closeInfoPanelButton: closeInfo
        infoPanel: infoPanel
        prizeRoot: prizeRoot
        popUpPrizeRoot: showcase
        dollarParticle: cashShower
    }

    PopupCard {
        id: card
        title: "Level Gift"
        closable: false

        PrizeStage {
            height: 740
            color: Theme.blue

            Node {
                id: showcase
                anchors.fill: parent

                CashShower { id: cashShower; anchors.centerIn: parent; anchors.verticalCenterOffset: -100 }
                Picture { anchors.centerIn: parent; width: 460; height: width; visible: !prizeRoot.visible; source: "props/brain.svg" }
                Node {
                    id: prizeRoot
                    objectName: "prize"
                    anchors.fill: parent

                    OpeningGift { id: gift; anchors.horizontalCenter: parent.horizontalCenter; y: 190 }
                    Label {
                        id: amount
                        objectName: "amount"
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                        width: parent.width - 80
                        scale: gift.opened
                        style: Theme.display
                        sprites: popup.sprites
                    }
                }
            }
            Node {
                id: infoPanel
                objectName: "infoPanel"
                anchors { fill: parent; margins: 28 }
                visible: scale > 0

                Panel { anchors.fill: parent; radius: 40; color: "white"; shadow: 12 }
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 90
                    spacing: 24

                    PopupPicture { height: 180; source: "props/brain.svg" }
                    PopupText { style: Theme.heading; text: "Genius Points" }
                    PopupText {
                        size: 42
                        text: "Every letter of every word you find earns genius points. Save them up and turn them into real money!"
                    }
                }
                RoundButton {
                    id: closeInfo
                    objectName: "closeInfo"
                    anchors { top: parent.top; right: parent.right; margins: 18 }
                    width: 92
                    color: Theme.closeButton
                    glyph: "glyphs/close.svg"
                    glyphScale: 0.46
                }
            }
        }
        Panel {
            width: parent.width
            height: 140
            radius: 44
            color: Theme.sand

            Label { x: 36; width: 330; height: parent.height; align: Qt.AlignLeft; style: Theme.body; size: 42; text: "This level earned" }
            Label {
                id: points
                objectName: "points"
                x: 380
                width: 270
                height: parent.height
                style: Theme.heading
                size: 72
                sprites: popup.sprites
            }
            RoundButton {
                id: infoButton
                objectName: "info"
                anchors { verticalCenter: parent.verticalCenter; right: parent.right; rightMargin: 24 }
                width: 92
                glyph: "glyphs/info.svg"
            }
        }
        PopupButton { id: collect; objectName: "collect"; text: "Collect" }
    }
}
