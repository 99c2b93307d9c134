import QtQuick
import Quillory.Engine
import Quillory.Meta

ChoosePaymentMethodGeniusPointsController {
    objectName: "choosePaymentGp"
    anchors.fill: parent
    transformPopup: card
    vignette: veil
    closeButton: card.closeButton
    view: card.view

    Veil { id: veil }
    PaymentMethodCard { id: card; title: "Genius Points"; picture: "props/brain.svg"; terms: "Genius Points can be redeemed for real money" }
}
