import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Meta

ErnMoreCoinsController {
    objectName: "earnCoins"
    anchors.fill: parent
    view: view
    transformPopup: card
    vignette: veil

    Veil { id: veil }
    ErnMoreCoinsView {
        id: view
        closeButton: card.closeButton
        watchVideoButton: video.button
        offersButton: offers.button
        goToBank: store.button
    }

    PopupCard {
        id: card
        title: "Earn More Coins"
        spacing: 26

        PopupPicture { height: 280; source: "props/coins_3.svg" }
        PopupText { text: "You need a few more coins." }
        OfferRow {
            id: video
            icon: "icons/video.svg"
            note: "Watch a short video"
            button { objectName: "video"; color: Theme.rewardButton; glyph: "icons/coin.svg" }
        }
        OfferRow {
            id: store
            icon: "icons/store.svg"
            note: "Pick a pack of coins"
            button { objectName: "toStore"; text: "STORE" }
        }
        OfferRow {
            id: offers
            icon: "icons/offerwall.svg"
            note: "Complete tasks for coins"
            button { objectName: "offers"; color: Theme.plainButton; text: "OFFERS" }
        }
    }
}
