import QtQuick
import Quillory.Engine

// A button that looks like its icon and whatever is put inside it, and gives way under the finger.
Button {
    id: button

    default property alias face: face.data
    property alias icon: picture.source

    implicitWidth: 128
    implicitHeight: 128

    Item {
        id: face
        anchors.fill: parent
        scale: button.pressed ? Theme.pressedScale : 1
        Behavior on scale { NumberAnimation { duration: Theme.pressDuration } }

        Picture { id: picture; anchors.fill: parent; z: 1; visible: source !== "" }
    }
}
