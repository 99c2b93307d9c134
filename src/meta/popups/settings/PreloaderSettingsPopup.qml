import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Meta

PreloaderSettingsPopupController {
    id: popup
    objectName: "bootSettings"
    anchors.fill: parent
    view: view
    transformPopup: slide
    vignette: veil

    Veil { id: veil }
    PreloaderSettingsPopupView { id: view; backButton: card.closeButton; switches: audio; animator: slide }

    Animator {
        id: slide
        width: parent.width
        height: parent.height
        y: phase === 0 ? 0 : height
        Behavior on y { enabled: popup.visible; NumberAnimation { duration: 450; easing.type: Easing.InBack } }

        PopupCard {
            id: card
            title: "Settings"

            AudioRows { id: audio }
        }
    }
}
