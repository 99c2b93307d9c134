pragma ComponentBehavior: Bound
import QtQuick
import Quillory.Engine
import Quillory.Meta

// The plane's arc from one flag to the other, which it flies when the flag is raised.
Animator {
    id: route

    property alias origin: origin.picture
    property alias destination: destination.picture
    property real progress

    readonly property point from: Qt.point(220, 800)
    readonly property point to: Qt.point(860, 560)
    // How far the middle of the arc lies above the straight line.
    readonly property real rise: 480
    readonly property int dots: 21

    width: 1080
    height: 1200
    clipLength: 2800

    NumberAnimation on progress { from: 0; to: 1; duration: route.clipLength; easing.type: Easing.InOutSine; running: route.flag }
    PropertyAction { target: route; property: "progress"; value: 0; running: !route.flag }

    Repeater {
        model: route.dots

        Rectangle {
            required property int index
            readonly property real along: index / (route.dots - 1)
            readonly property bool passed: along < route.progress

            x: route.from.x + (route.to.x - route.from.x) * along - width / 2
            y: route.from.y + (route.to.y - route.from.y) * along - 4 * route.rise * along * (1 - along) - width / 2
            width: passed ? 28 : 18
            height: width
            radius: width / 2
            color: passed ? Theme.gold : "white"
        }
    }
    Picture { x: origin.x - 70; y: origin.y + 90; width: 440; height: 220; source: "props/cloud_1.svg" }
    FramedFlag { id: origin; x: route.from.x - width / 2; y: route.from.y + 30; width: 300; rotation: 0 }
    Picture { x: destination.x - 70; y: destination.y + 90; width: 440; height: 220; source: "props/cloud_1.svg" }
    FramedFlag { id: destination; x: route.to.x - width / 2; y: route.to.y + 30; width: 300; rotation: 0 }

    Picture {
        readonly property real t: route.progress
        readonly property real slope: (route.to.y - route.from.y - 4 * route.rise * (1 - 2 * t)) / (route.to.x - route.from.x)
        // It stands level on the ground at both ends.
        readonly property real airborne: Math.min(1, 6 * t, 6 * (1 - t))

        objectName: "plane"
        x: route.from.x + (route.to.x - route.from.x) * t - width / 2
        y: route.from.y + (route.to.y - route.from.y) * t - 4 * route.rise * t * (1 - t) - height * 0.6
        width: 520
        height: width * 0.56
        scale: 0.6 + 1.6 * t * (1 - t)
        rotation: Math.atan(slope) * 36 * airborne
        source: "props/plane.svg"
    }
    DriftingCloud { y: 250; width: 420; start: 0.1; crossingTime: 4200; opacity: 0.85; source: "props/cloud_2.svg" }
    DriftingCloud { y: 60; width: 320; start: 0.6; crossingTime: 5600; opacity: 0.85; source: "props/cloud_3.svg" }
}
