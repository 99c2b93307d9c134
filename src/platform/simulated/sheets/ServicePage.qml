import QtQuick
import Quillory.Engine
import Quillory.Platform

// The ground of a service's screen that hides the whole game, with its tag and its close button.
Blocker {
    id: page

    readonly property alias closeButton: close
    property alias tag: tag.text
    property color topColor
    property color bottomColor

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: page.topColor }
            GradientStop { position: 1; color: page.bottomColor }
        }
    }
    SimulatedTag { id: tag; x: Theme.margin; z: 1; anchors.verticalCenter: close.verticalCenter }
    RoundButton {
        id: close
        objectName: "close"
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        z: 1
        color: Theme.closeButton
        glyph: "glyphs/close.svg"
    }
}
