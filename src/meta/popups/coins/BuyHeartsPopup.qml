import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Meta

BuyHeartsPopupController {
    objectName: "buyHearts"
    anchors.fill: parent
    view: view
    transformPopup: card
    vignette: veil

    Veil { id: veil }
    BuyHeartsPopupView { id: view; closeButton: card.closeButton; watchAdsButton: video.button; buyHeartButton: buy.button }

    PopupCard {
        id: card
        title: "More Hearts"
        spacing: 28

        PopupPicture {
            height: 340
            source: "props/hearts_pack.svg"

            Label { x: parent.width / 2 + 110; y: 200; rotation: -8; style: Theme.display; outlineColor: Qt.darker(Theme.coral, 1.7); text: "+1" }
        }
        PopupText { text: "Every new level takes a heart." }
        OfferRow {
            id: buy
            icon: "props/coins_2.svg"
            note: "Buy a heart with coins"
            button { objectName: "buy"; glyph: "icons/coin.svg" }
        }
        OfferRow {
            id: video
            icon: "icons/video.svg"
            note: "Watch a short video"
            button { objectName: "video"; color: Theme.rewardButton; glyph: "icons/heart.svg"; text: "FREE" }
        }
    }
}
