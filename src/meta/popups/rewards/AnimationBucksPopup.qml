import QtQuick
import Quillory.Engine
import Quillory.Meta

AnimationBucksPopupController {
    objectName: "cashReward"
    anchors.fill: parent
    view: view
    transformPopup: card
    vignette: veil

    Veil { id: veil }
    AnimationBucksPopupView { id: view; rewardText: card.amount; btnCollect: card.collectButton }
    PrizeCard { id: card; headlineText: "Real cash for you!"; source: "props/cash_stack.svg"; showersCash: true }
}
