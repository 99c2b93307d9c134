pragma ComponentBehavior: Bound
import QtQuick
import Quillory.Engine
import Quillory.Platform

OffersSheet {
    objectName: "offerwall"
    anchors.fill: parent
    closeButton: page.closeButton
    balance: earned
    list: offers

    row: OfferRow {
        width: offers.width
        height: 216
        icon: picture
        title: caption
        button: complete

        Panel { anchors.fill: parent; radius: 44; lip: 10; shadow: 12 }
        Picture { id: picture; x: 32; y: 32; width: 144; height: width }
        Label {
            id: caption
            anchors { left: picture.right; right: complete.left; margins: 28; verticalCenter: picture.verticalCenter }
            wrap: true
            align: Qt.AlignLeft
            style: Theme.body
            size: 42
        }
        PillButton {
            id: complete
            objectName: "complete"
            anchors { right: parent.right; rightMargin: 32; verticalCenter: picture.verticalCenter }
            width: 290
            height: 124
            textSize: 50
            glyph: interactable ? "icons/coin.svg" : "glyphs/check.svg"
        }
    }

    ServicePage {
        id: page
        topColor: Theme.purple
        bottomColor: Theme.ink

        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 40
            width: 980
            spacing: 44

            Label { width: parent.width; style: Theme.display; text: "Today's Offers" }
            Panel {
                anchors.horizontalCenter: parent.horizontalCenter
                width: total.width + 96
                height: 128
                radius: height
                color: Theme.glass

                Row {
                    id: total
                    anchors.centerIn: parent
                    spacing: 20

                    Label { height: 84; style: Theme.counter; text: "Earned" }
                    Picture { width: 84; height: width; source: "icons/coin.svg" }
                    Label { id: earned; objectName: "balance"; height: 84; style: Theme.counter; size: 60 }
                }
            }
            Column { id: offers; width: parent.width; spacing: 28 }
            Label {
                width: parent.width
                wrap: true
                style: Theme.counter
                size: 38
                text: "These offers are make-believe: one tap completes each. Your coins arrive the next time the map opens."
            }
        }
    }
}
