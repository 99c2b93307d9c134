import QtQuick
import Quillory.Engine
import Quillory.Meta

// A stop on the road through a city, with the stretch of road to the next one.
LevelCircle {
    id: stop

    property real diameter: 150
    // How far the stops lie below and above the middle, in turn.
    property real zigzag: 0
    property bool endsLine: false
    readonly property real drop: Positioner.index % 2 === 0 ? zigzag : -zigzag

    objectName: "levelCircle"
    levelText: number
    button: disc
    mark: standing

    TravelMark { id: standing }
    Rectangle {
        x: stop.width / 2
        y: (stop.height - height) / 2 + stop.drop
        width: Math.hypot(stop.width, 2 * stop.drop)
        height: stop.diameter * 0.14
        transformOrigin: Item.Left
        rotation: Math.atan2(-2 * stop.drop, stop.width) * 180 / Math.PI
        antialiasing: true
        color: standing.passed ? Theme.gold : Theme.sand
        visible: !stop.endsLine
    }
    Picture {
        id: halo
        objectName: "currentLevel"
        anchors.centerIn: disc
        width: stop.diameter * 1.6
        height: width
        source: "effects/ring.svg"
        color: Theme.green
        visible: standing.current

        ParallelAnimation {
            running: halo.visible
            loops: Animation.Infinite

            NumberAnimation { target: halo; property: "scale"; from: 0.66; to: 1.05; duration: 1200; easing.type: Easing.OutQuad }
            NumberAnimation { target: halo; property: "opacity"; from: 1; to: 0; duration: 1200; easing.type: Easing.InQuad }
        }
    }
    IconButton {
        id: disc
        anchors.centerIn: parent
        anchors.verticalCenterOffset: stop.drop
        width: stop.diameter * (standing.current ? 1.1 : standing.ahead ? 0.82 : 0.94)
        height: width + plate.lip

        Panel {
            id: plate
            anchors.fill: parent
            radius: width
            color: standing.current ? Theme.green : standing.passed ? Theme.blue : Theme.grey
            borderWidth: stop.diameter * 0.05
            borderColor: standing.current ? Theme.gold : "white"
            lip: stop.diameter * 0.05
            gloss: Theme.buttonGloss
        }
        Label {
            id: number
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -plate.lip / 2
            width: disc.width * 0.74
            visible: !standing.ahead
            style: Theme.button
            size: disc.width * 0.46
            outlineColor: Qt.darker(plate.color, 1.7)
        }
        Picture {
            anchors.centerIn: number
            width: disc.width * 0.46
            height: width
            visible: standing.ahead
            source: "glyphs/lock.svg"
        }
        Panel {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -18 }
            width: 132
            height: 54
            radius: height
            color: Theme.coral
            borderWidth: 4
            visible: standing.current && stop.zigzag > 0

            Label { anchors.centerIn: parent; style: Theme.counter; size: 32; text: "PLAY" }
        }
    }
}
