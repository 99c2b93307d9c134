import QtQuick
import Quillory.Engine
import Quillory.Meta

NotEnoughBrainPopupController {
    objectName: "notEnoughGp"
    anchors.fill: parent
    transformPopup: card
    vignette: veil
    closeButton: card.closeButton
    message: card.message
    mainButton: card.earnMoreButton

    Veil { id: veil }
    NotEnoughCard {
        id: card
        picture: "props/brain.svg"
        message.text: "You need more Genius Points to cash out"
        advice: "Every word you find earns you more."
    }
}
