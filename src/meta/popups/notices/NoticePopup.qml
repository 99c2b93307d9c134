import QtQuick
import Quillory.Engine
import Quillory.Meta

LevelLockedPopupController {
    objectName: "notice"
    anchors.fill: parent
    view: view
    transformPopup: view
    takesBackKey: false

    LevelLockedPopupView {
        id: view
        anchors.centerIn: parent
        width: line.width + 128
        height: 164
        descriptionText: line

        Blocker { anchors.fill: parent }
        Panel { anchors.fill: parent; color: Theme.ink; radius: 56; borderWidth: 6; shadow: 20 }
        Label { id: line; anchors.centerIn: parent; width: Math.min(implicitWidth, 860); style: Theme.counter; size: 54 }
    }
}
