import QtQuick
import Quillory.Engine

// The usual button: a text, with a small picture before it if wanted.
IconButton {
    id: button

    property color color: Theme.confirmButton
    property alias glyph: glyph.source
    property alias textSize: caption.size

    implicitWidth: 560
    implicitHeight: 148

    Panel {
        id: plate
        anchors.fill: parent
        color: button.interactable ? button.color : Theme.disabledButton
        radius: height * 0.36
        lip: Theme.buttonLip
        gloss: Theme.buttonGloss
        shadow: 10
    }
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -plate.lip / 2
        spacing: button.height * 0.12

        Picture {
            id: glyph
            anchors.verticalCenter: parent.verticalCenter
            visible: source !== ""
            width: button.height * 0.48
            height: width
        }
        Label {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, button.width - button.height * (glyph.source !== "" ? 1.05 : 0.45))
            style: Theme.button
            outlineColor: Qt.darker(plate.color, 1.7)
            text: button.text
        }
    }
}
