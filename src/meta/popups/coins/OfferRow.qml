import QtQuick
import Quillory.Engine

// One way to get something: its picture, a line that explains it, and its button.
Panel {
    id: row

    property alias icon: icon.source
    property alias note: note.text
    property alias button: button

    width: parent.width
    height: 236
    radius: 44
    color: Theme.sand

    Picture { id: icon; x: 30; anchors.verticalCenter: parent.verticalCenter; width: 170; height: width }
    Label { id: note; x: button.x; y: 20; width: button.width; style: Theme.body; size: 40 }
    PillButton { id: button; x: 226; y: 84; width: row.width - x - 32; height: 128; textSize: 54 }
}
