import QtQuick
import Quillory.Engine
import Quillory.Meta

// What all pack cards have in common: the plate, which is the button, its price and a ribbon if it has earned one.
PackCard {
    id: card

    default property alias face: face.data
    property color color: Theme.cream
    property string art
    property string ribbon
    property alias priceTag: priceTag

    objectName: pack
    button: button

    IconButton {
        id: button
        objectName: "buy"
        anchors.fill: parent

        Panel { anchors.fill: parent; color: card.color; radius: 44; borderWidth: 7; lip: 14; gloss: 0.45; shadow: 14 }
        Item { id: face; anchors.fill: parent }
        Panel {
            id: priceTag
            x: (card.width - width) / 2
            y: card.height - height - 34
            width: Math.min(270, card.width - 40)
            height: 100
            radius: 36
            color: Theme.confirmButton
            borderWidth: 4
            lip: 10
            gloss: Theme.buttonGloss

            Label {
                objectName: "price"
                anchors { centerIn: parent; verticalCenterOffset: -5 }
                width: parent.width - 28
                style: Theme.button
                size: 52
                outlineColor: Qt.darker(parent.color, 1.7)
                text: card.price
            }
        }
        Picture {
            x: Math.min(16, (card.width - width) / 2)
            y: -30
            width: Math.min(330, card.width + 16)
            height: 84
            mode: Picture.Stretched
            visible: card.ribbon !== ""
            source: "props/ribbon.svg"

            Label {
                anchors { centerIn: parent; verticalCenterOffset: -8 }
                width: parent.width * 0.68
                style: Theme.caption
                size: 34
                outlineColor: Qt.darker(Theme.coral, 1.7)
                text: card.ribbon
            }
        }
    }
}
