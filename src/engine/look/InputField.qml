pragma ComponentBehavior: Bound
import QtQuick
import Quillory.Engine

TextField {
    id: field

    property alias maximumLength: input.maximumLength
    property alias inputMethodHints: input.inputMethodHints

    implicitWidth: 700
    implicitHeight: 124

    Panel {
        anchors.fill: parent
        radius: 32
        borderWidth: 5
        borderColor: input.activeFocus ? Theme.blue : Theme.grey
    }
    Label {
        anchors.fill: input
        visible: field.text === ""
        style: Theme.body
        color: Theme.grey
        text: field.placeholder
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 28; rightMargin: 28 }
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        font: field.typeface
        color: Theme.ink
        selectionColor: Theme.blue
        cursorDelegate: Rectangle { width: 4; color: Theme.blue; visible: input.activeFocus }
        maximumLength: 254
        enabled: field.visible
        text: field.text
        onTextChanged: field.text = text
        onEditingFinished: field.editingFinished()
    }
}
