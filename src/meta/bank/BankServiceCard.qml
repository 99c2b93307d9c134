import QtQuick
import Quillory.Engine
import Quillory.Core

// Something that the bank offers: a picture, a few words and a button.
Panel {
    id: card

    property alias art: art.source
    property alias heading: heading.text
    property alias note: note.text
    property alias button: button
    property real artHeight: 240

    width: 1016
    height: column.height + 74
    radius: 56
    color: Theme.cream
    borderWidth: 9
    borderColor: Theme.gold
    lip: 14
    shadow: 14

    Column {
        id: column
        x: 60
        y: 26
        width: card.width - 2 * x
        spacing: 20

        PopupPicture { id: art; height: card.artHeight }
        PopupText { id: heading; style: Theme.heading }
        PopupText { id: note; size: 40; color: Theme.softInk }
        PopupButton { id: button; height: 132 }
    }
}
