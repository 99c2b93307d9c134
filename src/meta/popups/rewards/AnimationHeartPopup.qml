import QtQuick
import Quillory.Engine
import Quillory.Meta

AnimationHeartPopupController {
    objectName: "heartsReward"
    anchors.fill: parent
    view: view
    transformPopup: card
    vignette: veil

    Veil { id: veil }
    AnimationHeartPopupView { id: view; rewardText: card.amount; btnCollect: card.collectButton; heartIcon: card.picture }
    PrizeCard { id: card; headlineText: "Hearts for you!"; source: "props/hearts_pack.svg" }
}
