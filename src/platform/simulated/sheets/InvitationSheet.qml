import QtQuick
import Quillory.Engine
import Quillory.Platform

BottomSheet {
    id: sheet

    objectName: "invitationSheet"
    service: "Invite Friends"
    note: "These friends are make-believe. The invitation never leaves this device."
    acceptText: "Send"
    accent: Theme.purple
    subject: card.subject
    detail: card.detail

    SheetSubject { id: card; picture: "icons/mail.svg"; color: sheet.accent }
}
