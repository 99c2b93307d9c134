import QtQuick
import Quillory.Engine
import Quillory.Platform

BottomSheet {
    id: sheet

    objectName: "loginSheet"
    service: "Social Login"
    note: "Quillory will see the name and e-mail address of this make-believe account."
    acceptText: "Log in"
    accent: Theme.blue
    subject: card.subject
    detail: card.detail

    SheetSubject { id: card; picture: "glyphs/person.svg"; color: sheet.accent }
}
