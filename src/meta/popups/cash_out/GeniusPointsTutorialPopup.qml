import QtQuick
import Quillory.Engine
import Quillory.Meta

GeniusPointsTutorialPopupController {
    objectName: "gpTutorial"
    anchors.fill: parent
    transformPopup: card
    vignette: veil
    closeButton: card.closeButton
    message: card.message
    mainButton: card.richButton

    Veil { id: veil }
    PayoutTutorialCard {
        id: card
        title: "Genius Points"
        picture: "props/brain.svg"
        message.text: "Your words are worth money!"
        steps: [
            { icon: "icons/gp.svg", text: "Earn points for every letter of a word you find" },
            { icon: "icons/trophy_gold.svg", text: "Get more from bonus words and daily challenges" },
            { icon: "icons/cash.svg", text: "Redeem them for real cash" }
        ]
    }
}
