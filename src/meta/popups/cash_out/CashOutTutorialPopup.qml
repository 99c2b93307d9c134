import QtQuick
import Quillory.Engine
import Quillory.Meta

CashOutTutorialPopupController {
    objectName: "cashTutorial"
    anchors.fill: parent
    transformPopup: card
    vignette: veil
    closeButton: card.closeButton
    message: card.message
    mainButton: card.richButton

    Veil { id: veil }
    PayoutTutorialCard {
        id: card
        title: "Real Cash"
        picture: "props/cash_stack.svg"
        message.text: "You have won real money!"
        steps: [
            { icon: "icons/gift.svg", text: "Find cash in gifts and on scratch cards" },
            { icon: "icons/wallet.svg", text: "Save it up in your wallet" },
            { icon: "icons/mail.svg", text: "Tap your balance to cash out" }
        ]
    }
}
