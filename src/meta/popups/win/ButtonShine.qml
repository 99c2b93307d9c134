import QtQuick
import Quillory.Engine
import Quillory.Meta

// A gleam that crosses the button which it fills.
NextBtnAnimationController {
    anchors { fill: parent; leftMargin: 24; rightMargin: 24; bottomMargin: Theme.buttonLip }
    clip: true
    shine: shine

    Animator {
        id: shine
        anchors.fill: parent
        clipLength: 700

        Picture {
            id: gleam
            x: -width
            width: shine.height * 1.4
            height: shine.height
            mode: Picture.Stretched
            source: "effects/shine.svg"

            NumberAnimation on x { from: -gleam.width; to: shine.width; duration: shine.clipLength; running: shine.flag }
        }
    }
}
