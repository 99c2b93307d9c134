import QtQuick
import Quillory.Engine

// A round button beside the wheel.
IconButton {
    id: button

    property alias picture: image.source
    property real pictureScale: 0.7
    property color color: Theme.sand
    readonly property alias image: image

    implicitWidth: 152
    implicitHeight: width + plate.lip
    opacity: interactable ? 1 : 0.55

    Behavior on opacity { NumberAnimation { duration: 200 } }

    Panel {
        id: plate
        anchors.fill: parent
        radius: width
        color: button.color
        borderWidth: 6
        lip: 8
        gloss: Theme.buttonGloss
        shadow: 10
    }
    Picture {
        id: image
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -plate.lip / 2
        width: button.width * button.pictureScale
        height: width
    }
}
