import QtQuick
import Quillory.Engine
import Quillory.Meta

// A narrow card for a pack of coins alone.
PackPlate {
    id: card

    width: 239
    height: 490

    Label { y: 50; width: parent.width; style: Theme.heading; size: 38; color: Theme.softInk; text: card.pack }
    Picture { x: 20; y: 96; width: parent.width - 40; height: 180; source: card.art }
    Label { objectName: "coins"; y: 268; width: parent.width; style: Theme.heading; size: 62; text: card.coins }
}
