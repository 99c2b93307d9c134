import QtQuick
import Quillory.Engine
import Quillory.Meta

// One setting: its icon, its name and its switch.
ToggleController {
    id: row

    property alias text: name.text
    property alias glyph: glyphOn.source
    property alias glyphOff: glyphOff.source

    height: 148
    colorWhileOn: Theme.green
    colorWhileOff: Theme.grey
    toggleBgImage: track
    toggle: touch
    handle: knob
    handleOffset: 10
    iconWhileOn: glyphOn
    iconWhileOff: glyphOff
    speed: 3

    Panel { anchors.fill: parent; color: Theme.sand; radius: 44 }
    Panel {
        x: 26
        anchors.verticalCenter: parent.verticalCenter
        width: 100
        height: 100
        radius: 32
        color: Theme.purple
        gloss: 0.6

        Picture { id: glyphOn; anchors { fill: parent; margins: 20 } }
        Picture { id: glyphOff; anchors { fill: parent; margins: 20 } }
    }
    Label { id: name; x: 156; anchors.verticalCenter: parent.verticalCenter; style: Theme.heading; size: 54 }
    PointerArea {
        id: touch
        objectName: "switch"
        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        width: 196
        height: row.height

        Panel {
            id: track
            anchors.centerIn: parent
            width: parent.width
            height: 96
            radius: height
            // Mirrored, so that a setting that is on has its handle on the right.
            transform: Scale { origin.x: track.width / 2; xScale: -1 }

            Panel { id: knob; anchors.centerIn: parent; width: 76; height: 76; radius: height; lip: 5; shadow: 6 }
        }
    }
}
