import QtQuick
import Quillory.Engine
import Quillory.Hud
import Quillory.Meta

CongratulationPopupController {
    objectName: "congratulation"
    anchors.fill: parent
    view: view
    animationInvoker: invoker
    transformPopup: card
    vignette: veil

    Veil { id: veil }
    FlyAnimationInvoker { id: invoker }
    CongratulationPopupView {
        id: view
        textCongratulation: card.headline
        textIncomeCount: card.amount
        buttonReward: card.collectButton
        rewardImage: card.picture
        dollarParticle: card.cashShower
    }
    PrizeCard { id: card }
}
