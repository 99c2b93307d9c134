import QtQuick
import Quillory.Engine

// A plane crosses a card in a shower of sparks, once each time that it is switched on.
Node {
    id: flyBy

    Particles {
        anchors.fill: parent
        sources: ["effects/sparkle.svg"]
        burst: 18
        size: 64
        lifeSpan: 1.1
    }
    Picture {
        id: plane
        width: 340
        height: 200
        rotation: -8
        source: "props/plane.svg"
    }
    SequentialAnimation {
        running: flyBy.visible

        ParallelAnimation {
            NumberAnimation { target: plane; property: "x"; from: -420; to: flyBy.width + 80; duration: 1300 }
            NumberAnimation { target: plane; property: "y"; from: 120; to: -60; duration: 1300 }
        }
        PropertyAction { target: flyBy; property: "visible"; value: false }
    }
}
