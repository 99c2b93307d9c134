import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Meta

PopupCard {
    id: card

    property alias view: view
    property alias picture: picture.source
    property alias question: question.text
    property alias field: field
    property alias invalidText: invalid.text
    property alias estimate: estimate
    property bool showsEstimate: false

    spacing: 28

    AmountPopupView { id: view; balanceText: plate.label; inputText: field; confirmButton: confirm; invalidText: invalid }
    PopupPicture { id: picture; height: 250 }
    PayoutPlate { id: plate }
    PopupText { id: question; size: 44 }
    Item {
        width: parent.width
        height: field.height + (card.showsEstimate ? 36 : 52)

        InputField { id: field; objectName: "amount"; width: parent.width; maximumLength: 16 }
        Label {
            id: invalid
            objectName: "invalid"
            anchors { top: field.bottom; topMargin: 10 }
            width: parent.width
            style: Theme.note
            color: Qt.darker(Theme.coral, 1.2)
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: card.showsEstimate
        spacing: 20

        Label { anchors.verticalCenter: parent.verticalCenter; style: Theme.body; text: "You get" }
        Picture { width: 88; height: 88; source: "icons/cash.svg" }
        Label {
            id: estimate
            objectName: "estimate"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 460)
            style: Theme.heading
            color: Qt.darker(Theme.green, 1.3)
        }
    }
    PopupButton { id: confirm; objectName: "confirm"; text: "Confirm" }
}
