import QtQuick
import Quillory.Engine

// A coloured disc with a white glyph.
IconButton {
    id: button

    property color color: Theme.plainButton
    property alias glyph: glyph.source
    property real glyphScale: 0.52

    implicitWidth: 116
    implicitHeight: width + plate.lip

    Panel {
        id: plate
        anchors.fill: parent
        color: button.interactable ? button.color : Theme.disabledButton
        radius: width
        borderWidth: 6
        lip: 8
        gloss: Theme.buttonGloss
        shadow: 10
    }
    Picture {
        id: glyph
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -plate.lip / 2
        width: button.width * button.glyphScale
        height: width
    }
}
