import QtQuick
import Quillory.Engine
import Quillory.Platform

// A white card that slides up over the game and asks one question. It looks like the phone's, not like the game's.
ServiceSheet {
    id: sheet

    default property alias content: content.data
    property alias service: service.text
    property alias note: note.text
    property alias acceptText: accept.text
    property color accent: Theme.blue
    property real risen

    anchors.fill: parent
    acceptButton: accept
    closeButton: cancel

    NumberAnimation on risen { from: 0; to: 1; duration: 240; easing.type: Easing.OutCubic }

    Veil { opacity: 0.66 * sheet.risen }
    Panel {
        y: sheet.height - (height - radius) * sheet.risen
        width: parent.width
        height: rows.height + 2 * rows.y + radius
        radius: 64

        Column {
            id: rows
            x: 64
            y: 60
            width: parent.width - 2 * x
            spacing: 44

            Item {
                width: parent.width
                height: 72

                Label { id: service; anchors.verticalCenter: parent.verticalCenter; style: Theme.heading; size: 52; color: sheet.accent }
                SimulatedTag { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter }
            }
            Panel { id: content; width: parent.width; height: 280; radius: 40; color: "#F1F2FA" }
            Label { id: note; width: parent.width; wrap: true; style: Theme.note; size: 38 }
            Row {
                spacing: 32

                PillButton { id: cancel; objectName: "cancel"; width: 340; color: Theme.softInk; text: "Cancel" }
                PillButton { id: accept; objectName: "accept"; width: rows.width - cancel.width - 32; color: sheet.accent }
            }
        }
    }
    // Like the phone's own, it takes no tap while it is still rising.
    Blocker { anchors.fill: parent; visible: sheet.risen < 1 }
}
