import QtQuick
import Quillory.Engine
import Quillory.Meta

ChoosePaymentMethodPopupController {
    objectName: "choosePayment"
    anchors.fill: parent
    transformPopup: card
    vignette: veil
    closeButton: card.closeButton
    view: card.view

    Veil { id: veil }
    PaymentMethodCard { id: card; title: "Cash Out"; picture: "props/cash_stack.svg" }
}
