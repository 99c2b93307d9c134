import QtQuick
import Quillory.Engine

// What a sheet asks about: a picture on a disc, and two texts beside it.
Item {
    id: card

    readonly property alias subject: subject
    readonly property alias detail: detail
    property alias picture: picture.source
    property alias color: disc.color

    anchors.fill: parent

    Panel {
        id: disc
        x: 40
        anchors.verticalCenter: parent.verticalCenter
        width: 200
        height: width
        radius: width
        gloss: 0.5

        Picture { id: picture; anchors.fill: parent; anchors.margins: 32 }
    }
    Column {
        anchors { left: disc.right; right: parent.right; margins: 40; verticalCenter: parent.verticalCenter }
        spacing: 10

        Label { id: subject; objectName: "subject"; width: parent.width; wrap: true; align: Qt.AlignLeft; style: Theme.heading; size: subject.text.length > 40 ? 38 : 54 }
        Label { id: detail; objectName: "detail"; width: parent.width; align: Qt.AlignLeft; style: Theme.note; size: 42 }
    }
}
