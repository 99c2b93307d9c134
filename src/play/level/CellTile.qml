pragma ComponentBehavior: Bound
import QtQuick
import Quillory.Engine
import Quillory.Play

// A cell that belongs to a word: frosted glass until its letter arrives.
LetterTile {
    id: tile

    readonly property real gap: Math.max(2, width * 0.035)

    objectName: "tile"
    anchors.fill: parent
    background: plate
    symbolTxt: symbol
    clickInvoke: taps
    clickResponse: ClickResponse { parent: tile; target: tile }

    shineLetter: ShineLetterAnimationController {
        anchors { fill: parent; margins: tile.gap + plate.borderWidth; bottomMargin: tile.gap + plate.borderWidth + plate.lip }
        animator: sweep
        image: sweep

        Animator {
            id: sweep
            objectName: "Animation"
            anchors.fill: parent
            clip: true
            clipLength: 500

            Picture {
                width: sweep.width; height: sweep.height
                mode: Picture.Stretched
                source: "effects/shine.svg"

                NumberAnimation on x { from: -sweep.width * 0.7; to: sweep.width * 0.8; duration: sweep.clipLength }
            }
        }
    }

    particles: Node {
        objectName: "winSparkles"
        anchors.fill: parent

        Panel {
            anchors.fill: parent
            anchors.margins: tile.gap
            radius: plate.radius
            color: "#FFF3B0"

            NumberAnimation on opacity { from: 0.75; to: 0; duration: 400; easing.type: Easing.InQuad }
        }
        Particles {
            anchors.fill: parent
            sources: ["effects/sparkle.svg", "icons/star.svg"]
            burst: 5; size: tile.width * 0.55; speed: tile.width * 2; lifeSpan: 0.38
        }
        SequentialAnimation {
            running: true

            NumberAnimation { target: tile; property: "scale"; to: 1.18; duration: 140; easing.type: Easing.OutQuad }
            NumberAnimation { target: tile; property: "scale"; to: 1; duration: 200; easing.type: Easing.InOutQuad }
        }
    }

    // A closed plate is half clear: this keeps the city from showing through it, and sets it off from a pale one.
    Panel { anchors { fill: plate; margins: -2; bottomMargin: -5 } radius: plate.radius + 2; color: Qt.alpha(Theme.night, 0.35) }
    Panel { anchors.fill: plate; radius: plate.radius; color: "#B8E9E6FF" }
    Panel {
        id: plate
        anchors.fill: parent
        anchors.margins: tile.gap
        radius: tile.width * 0.18
        borderWidth: Math.max(3, tile.width * 0.035)
        lip: tile.width * 0.055
        gloss: 0.55
    }
    // It leaves the tile for its flight, so it has no anchors.
    Label {
        id: symbol
        objectName: "symbol"
        width: tile.width
        height: tile.height - plate.lip
        visible: false
        style: Theme.button
        size: tile.width * 0.64
        outlineColor: "#662B2D5B"
    }
    ClickInvoke { id: taps; anchors.fill: parent }
}
