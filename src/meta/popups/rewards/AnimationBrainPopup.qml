import QtQuick
import Quillory.Engine
import Quillory.Meta

AnimatioBrainPopupController {
    objectName: "geniusPointsReward"
    anchors.fill: parent
    view: view
    transformPopup: card
    vignette: veil

    Veil { id: veil }
    AnimatioBrainPopupView { id: view; rewardText: card.amount; btnCollect: card.collectButton }
    PrizeCard { id: card; headlineText: "Genius points for you!"; source: "props/brain.svg" }
}
