import QtQuick
import Quillory.Engine
import Quillory.Platform

BottomSheet {
    id: sheet

    objectName: "purchaseSheet"
    service: "Practice Store"
    note: "This purchase is make-believe. You get the pack, and no money is charged."
    acceptText: "Buy"
    accent: Theme.green
    subject: card.subject
    detail: card.detail

    SheetSubject { id: card; picture: "props/coins_3.svg"; color: sheet.accent }
}
