import QtQuick
import Quillory.Engine
import Quillory.Play

// The large wand over the grid.
MagicWandVisualization {
    objectName: "wandWave"
    visible: false
    animator: swing
    image: swing
    durationFade: 0.2

    Animator {
        id: swing

        readonly property int beat: clipLength / (swing.values.MultiplierSpeed ?? 1) / 3

        objectName: "StartAnimation"
        clipLength: 1080

        Glow { anchors.centerIn: parent; width: 1100; height: width; color: Theme.purple }
        Particles {
            anchors.centerIn: parent
            width: 520; height: 320
            sources: ["effects/sparkle.svg", "effects/sparkle.svg", "icons/star.svg"]
            burst: 10; rate: 45; size: 84; speed: 460; lifeSpan: 0.7
        }
        Picture {
            anchors.centerIn: parent
            width: 460; height: width
            transformOrigin: Item.BottomLeft
            source: "icons/wand.svg"

            SequentialAnimation on rotation {
                running: swing.flag

                NumberAnimation { from: 0; to: -42; duration: swing.beat; easing.type: Easing.InOutSine }
                NumberAnimation { to: 20; duration: swing.beat; easing.type: Easing.InOutCubic }
                NumberAnimation { to: -8; duration: swing.beat; easing.type: Easing.OutBack }
            }
        }
    }
}
