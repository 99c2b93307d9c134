import QtQuick
import Quillory.Engine
import Quillory.Play

LightBulbAnimation {
    objectName: "flyingBulb"
    transformView: bulb
    animator: bulb
    explosion: burst
    trailEffect: SparkleTrail {}
    speed: 1900
    durationFadeShow: 0.1

    CellBurst { id: burst }
    Animator {
        id: bulb
        objectName: "StartAnimation"
        anchors.centerIn: parent
        clipLength: 260

        SequentialAnimation on scale {
            running: bulb.flag

            NumberAnimation { to: 1.45; duration: bulb.clipLength; easing.type: Easing.OutBack }
            NumberAnimation { to: 0.5; duration: 300; easing.type: Easing.InQuad }
        }

        Glow { anchors.centerIn: parent; width: 340; height: width; color: Theme.gold }
        Picture { anchors.centerIn: parent; width: 140; height: width; resolution: 1.4; source: "icons/light_bulb.svg" }
    }
}
