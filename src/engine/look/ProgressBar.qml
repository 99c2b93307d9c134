import QtQuick
import Quillory.Engine

Slider {
    id: bar

    property color color: Theme.green
    property alias trackColor: track.color
    property alias borderColor: track.borderColor

    implicitWidth: 700
    implicitHeight: 56

    Panel { id: track; anchors.fill: parent; color: Theme.glass; radius: height; borderWidth: 5 }
    Rectangle {
        readonly property real inset: track.borderWidth + 3

        x: inset
        y: inset
        height: bar.height - 2 * inset
        width: height + (bar.width - 2 * inset - height) * bar.fillAmount
        radius: height / 2
        visible: bar.fillAmount > 0
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(bar.color, 1.3) }
            GradientStop { position: 1; color: bar.color }
        }
    }
}
