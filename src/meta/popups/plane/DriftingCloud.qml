import QtQuick
import Quillory.Engine

// A cloud that crosses its parent from right to left, again and again.
Picture {
    id: cloud

    // How far across it is at first, from 0 to 1.
    property real start: 0
    property int crossingTime: 30000
    property real travelled

    x: parent.width - ((start + travelled) % 1) * (parent.width + width)
    height: width / 2
    source: "props/cloud_1.svg"

    NumberAnimation on travelled { from: 0; to: 1; duration: cloud.crossingTime; loops: Animation.Infinite; running: cloud.visible }
}
