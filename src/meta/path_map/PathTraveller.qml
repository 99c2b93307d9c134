import QtQuick
import Quillory.Engine

// The character of the path map, standing on the rim of a marker. It strides while its flag is up.
Animator {
    id: traveller

    property real stride

    NumberAnimation on stride { from: 0; to: 1; duration: 260; loops: Animation.Infinite; running: traveller.flag }

    Item {
        readonly property bool stepping: traveller.flag && traveller.stride < 0.5

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: stepping ? 72 : 60 }
        width: 180
        height: 230

        Picture { anchors.fill: parent; source: "props/traveller.svg"; opacity: parent.stepping ? 0 : 1 }
        Picture { anchors.fill: parent; source: "props/traveller_step.svg"; opacity: parent.stepping ? 1 : 0 }
    }
}
