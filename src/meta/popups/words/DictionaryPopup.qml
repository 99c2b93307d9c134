import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Meta

DictionaryPopupController {
    objectName: "dictionaryPopup"
    anchors.fill: parent
    view: view
    transformPopup: card
    vignette: veil

    Veil { id: veil }
    DictionaryPopupView {
        id: view
        closeButton: card.closeButton
        prevWordButton: previous
        nextWordButton: next
        titleText: word
        descriptionText: description
        countWordsText: position
    }

    PopupCard {
        id: card
        title: "Dictionary"

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 28

            Picture { width: 170; height: width; rotation: -8; source: "icons/dictionary.svg" }
            Label {
                id: word
                objectName: "word"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 580)
                style: Theme.heading
                size: 104
                color: Theme.purple
            }
        }
        Panel {
            width: parent.width
            height: 640
            radius: 44
            color: Theme.sand

            Label {
                id: description
                objectName: "description"
                anchors { fill: parent; margins: 40 }
                wrap: true
                style: Theme.body
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            RoundButton { id: previous; objectName: "previous"; width: 132; glyph: "glyphs/back.svg" }
            Label { id: position; objectName: "position"; width: 360; height: previous.width; style: Theme.heading }
            RoundButton { id: next; objectName: "next"; width: 132; glyph: "glyphs/forward.svg" }
        }
    }
}
