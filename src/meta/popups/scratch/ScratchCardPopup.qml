pragma ComponentBehavior: Bound
import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Meta

ScratchPopupController {
    objectName: "scratch"
    anchors.fill: parent
    view: view
    transformPopup: card
    vignette: veil
    btnClose: card.closeButton
    collectButton: collect

    Veil { id: veil }
    ScratchPopupView {
        id: view
        grid: grid
        mask: foil
        flakes: Component {
            Particles { width: 90; height: 90; sources: ["effects/flake.svg"]; burst: 2; size: 46; speed: 520; gravity: 2200; lifeSpan: 0.55; spin: 600 }
        }
        hint: hint
        backgroundsPanel: winBackground
        celebration: celebration
    }
    Sunburst { id: winBackground; anchors.centerIn: parent; width: 1800; resolution: 0.5 }
    PopupCard {
        id: card
        width: 940
        padding: 56
        title: "Daily Scratch"
        spacing: 30

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24

            Picture { width: 96; height: width; source: "icons/star.svg"; rotation: -14 }
            Label { anchors.verticalCenter: parent.verticalCenter; style: Theme.heading; text: celebration.flag ? "You win!" : "Match 3 to win!" }
            Picture { width: 96; height: width; source: "icons/star.svg"; rotation: 14 }
        }
        Panel {
            width: parent.width
            height: width + lip
            radius: 60
            lip: 12
            gloss: 0.4
            color: Theme.purple

            Grid {
                id: grid

                readonly property real cellSize: width / columns

                x: 24
                y: x
                width: parent.width - 2 * x
                height: width
                columns: 3

                Repeater {
                    model: 9

                    ScratchCell { width: grid.cellSize; height: width }
                }
            }
            ScratchCardEffect {
                id: foil
                objectName: "foil"
                anchors.fill: grid
                scratch: picture
                area: area
                brushSize: 62
                textureUpdateSpeed: 0.015

                PixelPicture { id: picture; anchors.fill: parent; radius: 40; textureSize: Qt.size(720, 720); source: "props/scratch_foil.svg" }
                PointerArea { id: area; anchors.fill: parent }
                Picture {
                    id: hint
                    y: 330
                    width: 220
                    height: width
                    source: "props/hand.svg"

                    SequentialAnimation on x {
                        running: hint.visible
                        loops: Animation.Infinite
                        NumberAnimation { from: 200; to: 440; duration: 550; easing.type: Easing.InOutSine }
                        NumberAnimation { to: 200; duration: 550; easing.type: Easing.InOutSine }
                    }
                }
            }
            // What is left of the foil flies off.
            Particles {
                anchors.fill: grid
                visible: celebration.flag
                sources: ["effects/flake.svg", "effects/sparkle.svg"]
                burst: 40
                size: 70
                speed: 600
                gravity: 1600
                lifeSpan: 0.7
            }
        }
        PopupText { visible: !collect.visible; height: 70; style: Theme.note; size: 42; text: celebration.flag ? "Here comes your prize" : "Rub all nine squares with your finger" }
        PopupButton { id: collect; objectName: "collect"; color: Theme.rewardButton; glyph: "icons/cash.svg"; text: "Collect" }
    }
    ScratchCelebration { id: celebration; objectName: "celebration"; anchors.fill: parent }
}
