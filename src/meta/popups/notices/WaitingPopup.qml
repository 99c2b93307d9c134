import QtQuick
import Quillory.Engine
import Quillory.Meta

WaitingPopupController {
    objectName: "waiting"
    anchors.fill: parent

    Blocker { anchors.fill: parent }
    Panel {
        anchors.centerIn: parent
        width: 240
        height: 240
        radius: 64
        color: "#D92B2D5B"

        SpriteRotator { imageTransform: spinner; rotationSpeed: -7 }
        Picture { id: spinner; anchors.centerIn: parent; width: 140; height: 140; source: "effects/spinner.svg" }
    }
}
