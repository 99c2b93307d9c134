import QtQuick
import Quillory.Engine
import Quillory.Meta

AnimationCoinsPopupController {
    objectName: "coinsReward"
    anchors.fill: parent
    view: view
    transformPopup: card
    vignette: veil

    Veil { id: veil }
    AnimationCoinsPopupView { id: view; rewardText: card.amount; btnCollect: card.collectButton }
    PrizeCard { id: card; headlineText: "Coins for you!"; source: "props/coins_4.svg" }
}
