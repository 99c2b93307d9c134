import QtQuick
import Quillory.Engine
import Quillory.Meta

NotEnoughCashPopupController {
    objectName: "notEnoughCash"
    anchors.fill: parent
    transformPopup: card
    vignette: veil
    closeButton: card.closeButton
    message: card.message
    mainButton: card.earnMoreButton

    Veil { id: veil }
    NotEnoughCard { id: card; picture: "icons/wallet.svg"; advice: "Level gifts, daily rewards and scratch cards can all hold cash." }
}
