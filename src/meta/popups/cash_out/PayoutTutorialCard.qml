pragma ComponentBehavior: Bound
import QtQuick
import Quillory.Engine
import Quillory.Core

// Three steps from playing to being paid, each a pair of an icon and a few words.
PopupCard {
    id: card

    property alias picture: picture.source
    property alias message: message
    property alias richButton: rich
    property var steps: []

    PopupPicture { id: picture }
    PopupText { id: message; style: Theme.heading; size: 54 }
    Column {
        width: parent.width
        spacing: 16

        Repeater {
            model: card.steps

            Panel {
                id: step

                required property var modelData

                width: card.innerWidth
                height: 136
                radius: 40
                color: Theme.sand

                Picture { x: 24; anchors.verticalCenter: parent.verticalCenter; width: 104; height: width; source: step.modelData.icon }
                Label {
                    anchors { fill: parent; margins: 10; leftMargin: 152; rightMargin: 24 }
                    align: Qt.AlignLeft
                    wrap: true
                    style: Theme.body
                    size: 42
                    text: step.modelData.text
                }
            }
        }
    }
    PopupButton { id: rich; objectName: "rich"; text: "Let's Go!" }
}
