import QtQuick
import Quillory.Engine
import Quillory.Play

TargetAnimation {
    id: flight
    objectName: "flyingArrow"
    transformView: arrow
    animator: arrow
    explosion: burst
    trailEffect: SparkleTrail { color: "white" }
    speed: 2400
    durationFadeShow: 0.15
    curveMove: "InQuad"

    Picture {
        anchors.centerIn: parent
        width: flight.width * 0.9; height: width
        opacity: arrow.opacity
        source: "effects/ring.svg"
        color: Theme.coral

        NumberAnimation on scale { from: 2.4; to: 1; duration: 380; easing.type: Easing.OutCubic }
    }
    CellBurst { id: burst; color: Theme.coral }
    // Its centre is the arrow's point.
    Animator {
        id: arrow
        objectName: "StartAnimation"
        anchors.centerIn: parent
        clipLength: 320

        Picture {
            x: 16 - width; y: -height / 2
            width: 320; height: 80
            transformOrigin: Item.Right
            source: "props/arrow.svg"

            NumberAnimation on rotation { running: arrow.flag; from: 14; to: 0; duration: 600; easing.type: Easing.OutElastic; easing.period: 0.18 }
        }
    }
}
