import QtQuick
import Quillory.Engine
import Quillory.Play
import Quillory.Meta
import Quillory.App

// The way to everything that the game itself does not lead to.
Node {
    anchors.fill: parent

    Column {
        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        y: 150 + (parent.height - 150 - height) / 2
        spacing: 22

        TestShelf {
            text: "Scenes and aids"

            TestTile { objectName: "pathMap"; text: "Path map"; picture: "props/traveller.svg"; SceneLink { sceneName: "PathMap" } }
            TestTile { objectName: "cityScroller"; text: "City scroller"; picture: "icons/pin.svg"; PageLink { page: CityScrollerPage {} } }
            TestTile { objectName: "worldMap"; text: "World map"; picture: "icons/globe.svg"; SceneLink { sceneName: "WorldMap" } }
            TestTile { objectName: "flights"; text: "Flights"; picture: "props/coins_2.svg"; PageLink { page: FlightAids {} } }
            TestTile { objectName: "firstWord"; text: "First word"; picture: "props/hand.svg"; PageLink { page: FirstWordAid {} } }
            TestTile { objectName: "widgets"; text: "Widgets"; picture: "props/bird.svg"; PageLink { page: WidgetsPage {} } }
            TestTile {
                objectName: "frameRate"
                text: "Frame rate"
                picture: "icons/clock.svg"

                FrameRateLink {
                    readout: FPSCounter {
                        x: 440
                        y: 126
                        displayText: rate

                        Panel { width: 200; height: 52; radius: height; color: Theme.ink }
                        Label { id: rate; objectName: "frameRateText"; width: 200; height: 52; style: Theme.counter; size: 32 }
                    }
                }
            }
        }
        TestShelf {
            text: "Popups"

            component PopupTile: TestTile {
                property alias popupName: link.popupName
                property alias amount: link.amount

                objectName: popupName
                color: Theme.purple

                PopupLink { id: link; popupName: "" }
            }

            PopupTile { text: "Coins"; picture: "icons/coin.svg"; popupName: "ANIMATION_COINS_POPUP"; amount: 150 }
            PopupTile { text: "Points"; picture: "icons/gp.svg"; popupName: "ANIMATION_BRAIN_POPUP"; amount: 40 }
            PopupTile { text: "Hearts"; picture: "icons/heart.svg"; popupName: "ANIMATION_HEART_POPUP"; amount: 3 }
            PopupTile { text: "Cash"; picture: "icons/cash.svg"; popupName: "ANIMATION_BUCKS_POPUP"; amount: 250 }
            PopupTile { text: "Cash-out tip"; picture: "icons/wallet.svg"; popupName: "CASH_OUT_TUTORIALS_POPUP" }
            PopupTile { text: "Block for 3 s"; picture: "icons/lock.svg"; popupName: "BLOCK_SCREEN_POPUP" }
            TestTile {
                id: cashPrize
                objectName: "cashPrize"
                text: "Cash prize"
                picture: "props/cash_stack.svg"
                color: Theme.purple

                CongratulationMoneyInvok { invoke: cashPrize; countsMoney: "$100" }
            }
        }
        TestShelf {
            text: "Bank"
            rows: 1

            BankDoors {}
        }
        OpenHyperlinks {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 620
            height: 72
            label: sentence
            area: linkArea
            urlLinks: ["https://example.org/"]

            Panel { anchors.fill: parent; radius: height; color: Theme.cream; shadow: 8 }
            Label {
                id: sentence
                anchors.centerIn: parent
                style: Theme.note
                markup: true
                text: "A hyperlink to <link=0><color=#7C5CFA>example.org</color></link>"
            }
            PointerArea { id: linkArea; anchors.fill: parent }
        }
    }
}
