import QtQuick
import Quillory.Engine
import Quillory.Play

// A booster beside the wheel, with its stock in a badge or its price on a tag.
BoosterButtonView {
    id: booster

    property alias name: face.objectName
    property alias icon: face.picture

    width: face.width
    height: face.height
    button: face
    boosterIcon: face.image
    priceText: price
    priceTag: priceTag
    countInInventory: count
    countTag: countTag

    SideButton {
        id: face

        Panel {
            id: priceTag
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -18 }
            width: price.width + 78; height: 52
            radius: height
            color: Theme.cream
            borderWidth: 3
            borderColor: Theme.gold

            Picture { x: 6; anchors.verticalCenter: parent.verticalCenter; width: 44; height: width; source: "icons/coin.svg" }
            Label { id: price; objectName: "price"; x: 56; anchors.verticalCenter: parent.verticalCenter; style: Theme.heading; size: 36 }
        }
        Panel {
            id: countTag
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: -8; bottomMargin: -4 }
            width: Math.max(height, count.width + 28); height: 62
            radius: height
            color: Theme.green
            borderWidth: 4
            gloss: 0.4

            Label { id: count; objectName: "stock"; anchors.centerIn: parent; style: Theme.counter; size: 40 }
        }
    }
}
