import QtQuick
import Quillory.Engine
import Quillory.Play

// A letter of the wheel: ink on the glass, and white on a coloured disc while it is picked.
LetterItemController {
    id: item

    readonly property bool picked: disc.color.a > 0

    objectName: "wheelLetter"
    view: face
    btn: area

    LetterItemView {
        id: face
        anchors.fill: parent
        background: disc
        letterText: letter

        Panel {
            id: disc
            anchors.fill: parent
            radius: width
            scale: item.picked ? 1 : 0.6

            Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutBack; easing.overshoot: 3 } }
        }
        Label { id: letter; anchors.centerIn: parent; style: Theme.letter; size: 112; color: item.picked ? "white" : Theme.ink }
    }
    PointerArea { id: area; anchors.fill: parent; round: true }
}
