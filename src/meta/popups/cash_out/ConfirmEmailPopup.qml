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
    }

    Veil { id: veil }
    Animator { id: sending }
    ConfirmEmailPopupView {
        id: view
        amountText: plate.label
        emailInputText: email
        confirmEmailInputText: emailAgain
        confirmButton: confirm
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
        PopupText { style: Theme.note; text: "Both must be exactly the same" }
        PopupButton { id: confirm; objectName: "confirm"; text: sending.flag ? "Sending…" : "Confirm" }
    }
}
