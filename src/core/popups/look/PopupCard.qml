import QtQuick
import Quillory.Engine

// The usual body of a popup: a cream card as tall as the column put inside it, under a ribbon with its title.
Node {
    id: card

    default property alias content: column.data
    property alias title: title.text
    property alias titleLabel: title
    property alias closeButton: closeButton
    property alias closable: closeButton.visible
    property alias spacing: column.spacing
    property real padding: 64
    // The width for what is put inside.
    readonly property real innerWidth: width - 2 * padding

    anchors.centerIn: parent
    anchors.verticalCenterOffset: ribbon.visible ? 30 : 0
    width: 920
    height: column.y + column.height + padding + plate.lip

    Blocker { anchors.fill: parent }
    Panel {
        id: plate
        anchors.fill: parent
        color: Theme.cream
        radius: 72
        borderWidth: 12
        borderColor: Theme.gold
        lip: 16
        shadow: 24
    }
    Column {
        id: column
        x: card.padding
        y: ribbon.visible ? 136 : card.padding + 16
        width: card.innerWidth
        spacing: 36
    }
    Picture {
        id: ribbon
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height * 0.42
        width: 780
        height: width * 2 / 9
        visible: title.text !== ""
        source: "props/ribbon.svg"

        Label {
            id: title
            objectName: "title"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -parent.height * 0.09
            width: parent.width * 0.68
            style: Theme.title
            size: 66
            outlineColor: Qt.darker(Theme.coral, 1.7)
        }
    }
    RoundButton {
        id: closeButton
        objectName: "close"
        x: parent.width - width + 44
        y: -44
        width: 104
        color: Theme.closeButton
        glyph: "glyphs/close.svg"
        glyphScale: 0.46
    }
}
