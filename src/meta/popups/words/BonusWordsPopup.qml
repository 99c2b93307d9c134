import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Meta

BonusWordsPopupController {
    objectName: "bonusWordsPopup"
    anchors.fill: parent
    view: view
    transformPopup: card
    vignette: veil

    Veil { id: veil }
    BonusWordsPopupView { id: view; closeButton: card.closeButton; descriptionText: words }

    PopupCard {
        id: card
        title: "Bonus Words"

        PopupPicture { height: 260; source: "icons/bonus_words.svg" }
        PopupText { style: Theme.note; size: 42; text: "Your extra finds in this level" }
        Panel {
            width: parent.width
            height: 360
            radius: 44
            color: Theme.sand

            Label {
                id: words
                objectName: "words"
                anchors { fill: parent; margins: 36 }
                wrap: true
                style: Theme.heading
                size: 68
                color: Theme.purple
            }
        }
    }
}
