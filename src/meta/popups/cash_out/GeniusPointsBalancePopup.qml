import QtQuick
import Quillory.Engine
import Quillory.Meta

GeniusPointsBalancePopupController {
    objectName: "gpAmount"
    anchors.fill: parent
    transformPopup: card
    vignette: veil
    closeButton: card.closeButton
    view: card.view
    estimatedCashText: card.estimate

    Veil { id: veil }
    PayoutAmountCard {
        id: card
        title: "Redeem Points"
        picture: "props/brain.svg"
        question: "How many will you redeem?"
        invalidText: "Please enter a whole number of points"
        showsEstimate: true
        field.placeholder: "Genius Points"
        field.inputMethodHints: Qt.ImhDigitsOnly
    }
}
