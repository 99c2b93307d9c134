import QtQuick
import Quillory.Engine

// One of the stars over the win popup's title. It waits empty, and is stamped in once it is earned.
Picture {
    id: star

    property bool earned: false
    property int delay: 0

    height: width
    source: "icons/star_empty.svg"

    Picture { id: gold; anchors.fill: parent; visible: star.earned; source: "icons/star.svg" }
    Particles {
        anchors.centerIn: parent
        visible: star.earned && gold.opacity === 1
        sources: ["effects/sparkle.svg"]
        burst: 8
        size: 70
        speed: 420
        lifeSpan: 0.6
    }

    SequentialAnimation {
        running: star.earned

        PropertyAction { target: gold; property: "opacity"; value: 0 }
        PauseAnimation { duration: star.delay }
        ParallelAnimation {
            NumberAnimation { target: gold; property: "opacity"; to: 1; duration: 160 }
            NumberAnimation { target: gold; property: "scale"; from: 2.4; to: 1; duration: 380; easing.type: Easing.OutBack }
        }
    }
}
