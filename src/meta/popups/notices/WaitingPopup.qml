import QtQuick
import Quillory.Engine
import Quillory.Meta

WaitingPopupController {
    id: popup
    objectName: "waiting"
    anchors.fill: parent

    Blocker { anchors.fill: parent }
    Panel {
        anchors.centerIn: parent
        width: 240
        height: 240
        radius: 64
        color: "#D92B2D5B"

        // A quick answer is over before the spinner can flash.
        NumberAnimation on opacity { from: 0; to: 1; duration: 350; easing.type: Easing.InCubic; running: popup.visible }

        SpriteRotator { imageTransform: spinner; rotationSpeed: -7 }
        Picture { id: spinner; anchors.centerIn: parent; width: 140; height: 140; source: "effects/spinner.svg" }
    }
}
