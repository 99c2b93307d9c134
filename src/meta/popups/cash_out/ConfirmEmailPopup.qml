import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Meta

ConfirmEmailPopupController {
    objectName: "confirmEmail"
    anchors.fill: parent
    transformPopup: card
    vignette: veil
    closeButton: card.closeButton
    view: view

    component AddressField: InputField {
        width: parent.width
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        // Longer than any address, so that one that is too long is refused with a word rather than cut short.
        maximumLength: 4096
    }

    Veil { id: veil }
    Animator { id: sending }
    ConfirmEmailPopupView {
        id: view
        amountText: plate.label
        emailInputText: email
        confirmEmailInputText: emailAgain
        confirmButton: confirm
        noteText: note
        sending: sending
    }
    PopupCard {
        id: card
        title: "Your E-mail"
        spacing: 28

        PopupPicture { height: 230; source: "icons/mail.svg" }
        PayoutPlate { id: plate }
        PopupText { size: 44; text: "Where shall we send it?" }
        AddressField { id: email; objectName: "email"; placeholder: "E-mail address" }
        AddressField { id: emailAgain; objectName: "emailAgain"; placeholder: "Repeat the address" }
        PopupText { id: note; objectName: "note"; style: Theme.note }
        PopupButton { id: confirm; objectName: "confirm"; text: sending.flag ? "Sending…" : "Confirm" }
    }
}
