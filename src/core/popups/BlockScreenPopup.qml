import QtQuick
import Quillory.Engine
import Quillory.Core

BlockScreenPopupController {
    objectName: "blockScreen"
    anchors.fill: parent
    transformPopup: body
    vignette: veil

    Veil { id: veil }
    Picture { id: body; anchors.centerIn: parent; width: 240; height: 240; source: "icons/lock.svg" }
}
