import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Meta

SettingsPopupController {
    id: popup

    readonly property bool open: visible && slide.phase === 0

    objectName: "mapSettings"
    anchors.fill: parent
    // The map takes taps again while the vignette is still fading.
    enabled: open
    view: view
    animator: slide
    vignette: veil

    ClosingVeil { id: veil }
    SettingsPopupView {
        id: view
        backButton: card.closeButton
        levelText: level
        userIdText: userId
        switches: audio
        closePanel: veil
        offerwallButton: offers
        facebookButton: social
    }
    Animator {
        id: slide

        property real away: popup.open ? 0 : 1

        y: away * height
        width: parent.width
        height: parent.height
        Behavior on away { NumberAnimation { duration: 450; easing.type: Easing.InOutBack; easing.overshoot: 0.7 } }

        PopupCard {
            id: card
            title: "Settings"
            spacing: 28

            Panel {
                width: parent.width
                height: 210
                radius: 44
                color: Theme.purple
                gloss: 0.8

                Picture { x: 40; y: 14; width: 130; height: 184; source: "props/traveller.svg" }
                Label { id: level; objectName: "level"; x: 200; y: 28; width: 390; align: Qt.AlignLeft; style: Theme.title }
                Label { id: userId; objectName: "userId"; x: 202; y: 126; width: 390; align: Qt.AlignLeft; style: Theme.counter }
                Picture { x: parent.width - 180; y: 36; width: 140; height: width; source: "icons/globe.svg" }
            }
            AudioRows { id: audio }
            PopupButton {
                id: offers
                objectName: "offers"
                width: parent.width
                color: Theme.rewardButton
                glyph: "icons/offerwall.svg"
                text: "Earn free coins"
            }
            PopupButton {
                id: social
                objectName: "social"
                width: parent.width
                color: Theme.plainButton
                glyph: "glyphs/person.svg"
                text: "Social login"
            }
            PopupText { style: Theme.note; text: "Log in to keep your progress safe." }
        }
    }
}
