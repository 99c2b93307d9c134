import QtQuick
import Quillory.Engine
import Quillory.Meta

BankPanelController {
    objectName: "bank"
    anchors.fill: parent
    transformPopup: front
    vignette: veil
    bankTopPanelController: topPanel
    togglesPanelController: tabs
    contentPanelController: content

    Veil { id: veil }

    ShopFront {
        id: front
        title: "Bank"
        exitButton.glyph: "glyphs/back.svg"

        BankTopPanelController {
            id: topPanel
            view: topView

            BankTopPanelView { id: topView; backButton: front.exitButton }
        }
        ContentPanelController {
            id: content
            view: contentView
            dailyRewardsPanelController: dailyRewards
        }
        ContentPanelView {
            id: contentView
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: tabsView.top; topMargin: front.overhang }
            coinsPanel: coins
            offerwallPanel: offers
            dailyPanel: daily
            cashOutPanel: cashOut

            StorePanelController {
                id: coins
                objectName: "coinsPanel"
                anchors.fill: parent
                view: coinsView

                StorePanelView {
                    id: coinsView
                    superBundlePackageButton: bronze.button
                    megaBundlePackageButton: silver.button
                    brilliantBundlePackageButton: gold.button
                }

                Column {
                    anchors.centerIn: parent
                    spacing: 56

                    ShelfHeading { text: "Coin packs" }
                    WidePackCard { id: bronze; pack: "Bronze"; color: "#27BFB4"; art: "props/coins_1.svg" }
                    WidePackCard { id: silver; pack: "Silver"; color: Theme.blue; art: "props/coins_2.svg" }
                    WidePackCard { id: gold; pack: "Gold"; color: Theme.orange; art: "props/coins_3.svg"; ribbon: "POPULAR" }
                }
            }
            OfferwallPanel {
                id: offers
                objectName: "offersPanel"
                anchors.fill: parent
                openButton: offersCard.button

                BankServiceCard {
                    id: offersCard
                    anchors.centerIn: parent
                    artHeight: 480
                    art: "icons/offerwall.svg"
                    heading: "Earn free coins"
                    note: "Complete tasks from our partners, and the coins are yours."
                    button { objectName: "offers"; color: Theme.plainButton; text: "See offers" }
                }
            }
            DailyRewardsPanelView {
                id: daily
                objectName: "dailyPanel"
                anchors.fill: parent

                DailyRewardsPanelController { id: dailyRewards; view: daily }

                Column {
                    anchors.centerIn: parent
                    spacing: 16

                    Repeater {
                        model: 7

                        BankDayRow {
                            required property int index

                            objectName: "day" + (index + 1)
                        }
                    }
                }
            }
            CashOutPanel {
                id: cashOut
                objectName: "cashOutPanel"
                anchors.fill: parent
                brainToRealMoneyButton: points.button
                moneyToRealMoneyButton: cash.button

                Column {
                    anchors.centerIn: parent
                    spacing: 32

                    BankServiceCard {
                        id: points
                        art: "props/brain.svg"
                        heading: "Genius points"
                        note: "Turn the points from your words into cash."
                        button { objectName: "convert"; color: Theme.purple; text: "Convert" }
                    }
                    BankServiceCard {
                        id: cash
                        art: "props/cash_stack.svg"
                        heading: "Your cash"
                        note: "Have your winnings sent to you."
                        button { objectName: "cashOut"; text: "Cash out" }
                    }
                }
            }
        }
        TogglesPanelController {
            id: tabs
            view: tabsView
        }
        TogglesPanelView {
            id: tabsView
            anchors.bottom: parent.bottom
            width: parent.width
            height: 260
            coinToggle: coinsTab
            offerwallToggle: offersTab
            dailyToggle: dailyTab
            cashOutToggle: cashOutTab

            Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.55 }
            Row {
                anchors.centerIn: parent
                spacing: 44

                BankTabButton { id: coinsTab; objectName: "coinsTab"; picture: "icons/coin.svg"; text: "Coins" }
                BankTabButton { id: offersTab; objectName: "offersTab"; picture: "icons/offerwall.svg"; text: "Offers" }
                BankTabButton { id: dailyTab; objectName: "dailyTab"; picture: "icons/calendar.svg"; text: "Daily" }
                BankTabButton { id: cashOutTab; objectName: "cashOutTab"; picture: "icons/wallet.svg"; text: "Cash out" }
            }
        }
    }
}
