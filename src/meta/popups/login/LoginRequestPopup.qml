import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Meta

AskForFBLoginPopupController {
    objectName: "loginRequest"
    anchors.fill: parent
    view: view
    transformPopup: card
    vignette: veil

    ClosingVeil { id: veil }
    AskForFBLoginPopupView { id: view; backButton: card.closeButton; loginFacebookButton: logIn; closePanel: veil }

    PopupCard {
        id: card
        title: "Invite friends"

        PopupPicture { source: "icons/invite.svg" }
        PopupText { text: "Log in with your social account, and dare your friends to beat your score!" }
        PopupButton { id: logIn; objectName: "logIn"; color: Theme.plainButton; glyph: "glyphs/person.svg"; text: "Log in" }
        PopupText { style: Theme.note; text: "You will play on with that account's progress. To take your own along, log in from the settings." }
    }
}
