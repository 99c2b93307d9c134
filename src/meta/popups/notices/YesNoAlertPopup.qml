import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Meta

YesNoAlertPopupController {
    objectName: "question"
    anchors.fill: parent
    view: view
    transformPopup: card
    vignette: veil

    Veil { id: veil }
    YesNoAlertPopupView { id: view; titleText: question; yesButton: yes; noButton: no }

    PopupCard {
        id: card
        closable: false
        spacing: 44

        PopupPicture { height: 190; source: "icons/warning.svg" }
        PopupText { id: question; objectName: "text"; size: 50 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40

            PillButton { id: no; objectName: "no"; width: 360; color: Theme.closeButton; text: "No" }
            PillButton { id: yes; objectName: "yes"; width: 360; text: "Yes" }
        }
    }
}
