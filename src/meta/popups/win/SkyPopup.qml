import QtQuick
import Quillory.Engine
import Quillory.Meta

SkyBGPopupController {
    objectName: "sky"
    anchors.fill: parent
    rawImage: sky

    Blocker { anchors.fill: parent }
    // Its gradients and soft clouds are drawn at half the screen's size and lose nothing.
    Backdrop { id: sky; source: "backdrops/sky.svg"; resolution: 0.5 }
}
