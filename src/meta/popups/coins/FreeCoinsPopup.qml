import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Meta

FreeMoneyPoupController {
    objectName: "freeCoins"
    anchors.fill: parent
    view: view
    transformPopup: card
    vignette: veil

    Veil { id: veil }
    FreeMoneyPopupView { id: view; closeButton: card.closeButton; watchVideoButton: video.button; offersButton: offers.button }

    PopupCard {
        id: card
        title: "Free Coins"
        spacing: 28

        PopupPicture { height: 340; source: "props/coins_4.svg" }
        PopupText { text: "These coins are on the house!" }
        OfferRow {
            id: video
            icon: "icons/video.svg"
            note: "Watch a short video"
            button { objectName: "video"; color: Theme.rewardButton; glyph: "icons/coin.svg" }
        }
        OfferRow {
            id: offers
            icon: "icons/offerwall.svg"
            note: "Complete tasks for coins"
            button { objectName: "offers"; color: Theme.plainButton; text: "OFFERS" }
        }
    }
}
