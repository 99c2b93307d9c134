import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Meta

MergeCurrentProgressController {
    objectName: "merge"
    anchors.fill: parent
    view: view
    transformPopup: card
    vignette: veil

    Veil { id: veil }
    MergeCurrentProgressView { id: view; yesButton: yes; noButton: no; exitButton: card.closeButton }

    PopupCard {
        id: card
        title: "Two journeys"
        spacing: 22

        PopupPicture { height: 230; source: "icons/cloud_save.svg" }
        PopupText { style: Theme.heading; size: 54; text: "Keep the progress on this device?" }
        PopupText { text: "Your account has a saved game too, and only one of the two can stay." }
        Item { width: 1; height: 8 }
        PopupButton { id: yes; objectName: "yes"; text: "Yes" }
        PopupText { style: Theme.note; text: "Keeps this device's levels and coins.\nThe account's are replaced." }
        Item { width: 1; height: 4 }
        PopupButton { id: no; objectName: "no"; color: Theme.plainButton; text: "No" }
        PopupText { style: Theme.note; text: "Keeps the account's levels and coins.\nThis device's are replaced." }
    }
}
