import QtQuick
import Quillory.Engine
import Quillory.Meta

CashBalancePopupController {
    objectName: "cashAmount"
    anchors.fill: parent
    transformPopup: card
    vignette: veil
    closeButton: card.closeButton
    view: card.view

    Veil { id: veil }
    PayoutAmountCard {
        id: card
        title: "Cash Out"
        picture: "icons/wallet.svg"
        question: "How many dollars would you like?"
        invalidText: "Please enter an amount above zero"
        field.placeholder: "0.00"
        field.inputMethodHints: Qt.ImhFormattedNumbersOnly
    }
}
