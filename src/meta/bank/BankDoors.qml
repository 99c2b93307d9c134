import QtQuick
import Quillory.Meta

// Four buttons, which open the bank on each of its tabs.
BankEntrance {
    width: row.width
    height: row.height
    coinToggle: coins
    offerwallToggle: offers
    dailyToggle: daily
    cashOutToggle: cashOut

    Row {
        id: row
        spacing: 32

        BankTabButton { id: coins; objectName: "bankCoins"; picture: "icons/coin.svg"; text: "Coins" }
        BankTabButton { id: offers; objectName: "bankOffers"; picture: "icons/offerwall.svg"; text: "Offers" }
        BankTabButton { id: daily; objectName: "bankDaily"; picture: "icons/calendar.svg"; text: "Daily" }
        BankTabButton { id: cashOut; objectName: "bankCashOut"; picture: "icons/wallet.svg"; text: "Cash out" }
    }
}
