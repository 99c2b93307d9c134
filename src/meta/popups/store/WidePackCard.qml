import QtQuick
import Quillory.Engine
import Quillory.Meta

// A card across the shop: the pack's picture, and beside it all that it holds.
PackPlate {
    id: card

    readonly property bool hasExtras: hearts + lightBulbs + targets + wands > 0

    component Extra: Item {
        id: extra

        property int amount
        property alias icon: icon.source

        width: 148
        height: 104
        visible: amount > 0

        Picture { id: icon; anchors.verticalCenter: parent.verticalCenter; width: 80; height: width; x: 4 }
        Label { x: 84; width: 60; height: parent.height; align: Qt.AlignLeft; style: Theme.heading; size: 46; text: extra.amount }
    }

    width: 1016
    height: hasExtras ? 390 : 300
    priceTag.x: width - priceTag.width - 36

    Picture { anchors.centerIn: art; width: card.height - 30; height: width; source: "effects/rays.svg"; opacity: 0.8 }
    Picture { id: art; x: 34; anchors.verticalCenter: parent.verticalCenter; width: 300; height: card.height - 70; source: card.art }
    Label {
        x: 366
        y: 30
        style: Theme.title
        size: 60
        outlineColor: Qt.darker(card.color, 2)
        text: card.pack + " Pack"
    }
    Panel {
        x: 360
        y: 122
        width: card.width - x - 36
        height: 112
        radius: 34
        color: Theme.cream
        visible: card.hasExtras

        Row {
            anchors.centerIn: parent

            Extra { objectName: "hearts"; icon: "icons/heart.svg"; amount: card.hearts }
            Extra { objectName: "lightBulbs"; icon: "icons/light_bulb.svg"; amount: card.lightBulbs }
            Extra { objectName: "targets"; icon: "icons/target.svg"; amount: card.targets }
            Extra { objectName: "wands"; icon: "icons/wand.svg"; amount: card.wands }
        }
    }
    Row {
        x: 364
        y: card.priceTag.y
        spacing: 14

        Picture { width: 92; height: width; source: "icons/coin.svg" }
        Label { objectName: "coins"; height: 92; style: Theme.title; size: 76; text: card.coins }
    }
    NoAdsBadge { x: card.width - width - 22; y: -24; visible: card.removesAds }
}
