import QtQuick
import Quillory.Engine
import Quillory.Meta

InAppsPopupController {
    objectName: "store"
    anchors.fill: parent
    view: view
    transformPopup: front
    vignette: veil

    Veil { id: veil }
    InAppsPopupView { id: view; closeButton: front.exitButton; shop: shop; shelves: shelves }

    ShopFront {
        id: front
        title: "Store"

        VerticalScroll {
            id: shelves
            objectName: "shelves"
            anchors.fill: parent

            PackShop {
                id: shop
                width: parent.width
                height: column.height

                Column {
                    id: column
                    anchors.horizontalCenter: parent.horizontalCenter
                    topPadding: front.overhang + 36
                    bottomPadding: 64
                    spacing: 36

                    WidePackCard {
                        pack: "Genius"
                        color: Theme.orange
                        art: "props/coins_5.svg"
                        ribbon: "BEST VALUE"

                        Particles { x: 60; y: 70; width: 250; height: 220; sources: ["effects/sparkle.svg"]; rate: 3; speed: 30; size: 52 }
                    }

                    ShelfHeading { text: "Coins" }
                    Row {
                        spacing: 20

                        CoinPackCard { pack: "Bronze"; art: "props/coins_1.svg" }
                        CoinPackCard { pack: "Silver"; art: "props/coins_2.svg" }
                        CoinPackCard { pack: "Gold"; art: "props/coins_3.svg"; ribbon: "POPULAR" }
                        CoinPackCard { pack: "Platinum"; art: "props/coins_4.svg" }
                    }

                    ShelfHeading { text: "Bundles" }
                    WidePackCard { pack: "Intelligent"; color: "#27BFB4"; art: "props/boosters_pack.svg"; ribbon: "STARTER" }
                    WidePackCard { pack: "Smart"; color: Theme.blue; art: "props/gift_open.svg" }
                    WidePackCard { pack: "Brilliance"; color: "#E764C0"; art: "props/chest_open.svg" }

                    ShelfHeading { text: "No more ads" }
                    WidePackCard { pack: "Double"; color: "#9B82FF"; art: "props/coins_3.svg" }
                    WidePackCard { pack: "Triple"; color: Theme.coral; art: "props/coins_4.svg" }
                }
            }
        }
    }
}
