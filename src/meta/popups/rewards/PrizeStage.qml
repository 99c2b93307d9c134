import QtQuick
import Quillory.Engine
import Quillory.Meta

// A window in a card, in which a prize stands in turning rays.
Item {
    id: stage

    default property alias content: front.data
    property alias color: plate.color

    width: parent.width
    height: 560

    Panel { id: plate; anchors.fill: parent; radius: 52; color: Theme.purple; gloss: 0.8 }
    Item {
        anchors { fill: parent; margins: 14 }
        clip: true

        Sunburst { anchors.centerIn: parent; width: 880; color: "white"; opacity: 0.75 }
    }
    Glow { anchors.centerIn: parent; width: stage.height; height: width; color: Theme.gold }
    Twinkles { anchors { fill: parent; margins: 60 } }
    Item { id: front; anchors.fill: parent }
}
