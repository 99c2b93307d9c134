import QtQuick
import Quillory.Engine
import Quillory.Meta

SkyBGPopupController {
    objectName: "sky"
    anchors.fill: parent
    rawImage: sky

    Blocker { anchors.fill: parent }
    Backdrop { id: sky; source: "backdrops/sky.svg" }
}
