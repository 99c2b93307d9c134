import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Meta

CashOutCongratulationsPopupController {
    objectName: "cashOutDone"
    anchors.fill: parent
    transformPopup: card
    vignette: veil
    closeButton: card.closeButton
    message: description
    mainButton: playMore

    Veil { id: veil }
    PopupCard {
        id: card
        title: "Congratulations!"
        closable: false

        Item {
            width: parent.width
            height: 440

            Sunburst { anchors.centerIn: parent; width: 560 }
            Picture { anchors.centerIn: parent; width: 380; height: width; source: "props/cash_stack.svg" }
            Picture { x: parent.width / 2 + 90; y: 270; width: 150; height: width; source: "icons/check_badge.svg" }
        }
        PopupText { id: description; objectName: "text"; style: Theme.heading; size: 56 }
        PopupText { style: Theme.note; size: 40; text: "Keep an eye on your inbox." }
        PopupButton { id: playMore; objectName: "playMore"; text: "Play More" }
    }
    ConfettiBurst {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -260
        burst: 60
        spread: 150
        gravity: 1700
        lifeSpan: 2
    }
}
