import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Play

// The tiers, over the board and below the progress bar, from which the trophies fly in.
DailyChallengeTierController {
    id: panel

    // The room that the screen keeps for itself above the card.
    required property real topMargin

    anchors.fill: parent
    view: view

    DailyChallengeTierView {
        id: view
        anchors.fill: parent
        graficToActive: graphics
        next: next
        card: card

        Node {
            id: graphics
            objectName: "tiers"
            anchors.fill: parent
            visible: false

            Veil { id: veil }
            PopupCard {
                id: card
                anchors.verticalCenterOffset: panel.topMargin / 2 + 26
                width: 960
                padding: 48
                spacing: 16
                closable: false
                title: "Trophy Tiers"

                PopupText { size: 40; text: "Fill a tier with trophies to win Genius Points!" }
                TierRow { number: 1 }
                TierRow { number: 2 }
                TierRow { number: 3 }
                TierRow { number: 4 }
                TierRow { number: 5 }
                Item {
                    width: parent.width; height: 152

                    PopupButton { id: next; objectName: "next"; y: 12; height: 140; visible: false; text: "Continue" }
                    PopupText {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !next.visible
                        color: Theme.softInk
                        size: 40
                        text: "Your words are saved for today.\nTap the back arrow to leave."
                    }
                }
            }
            ParallelAnimation {
                running: graphics.visible

                NumberAnimation { target: veil; property: "opacity"; from: 0; to: 0.72; duration: 250 }
                NumberAnimation { target: card; property: "opacity"; from: 0; to: 1; duration: 250 }
            }
        }
    }
}
