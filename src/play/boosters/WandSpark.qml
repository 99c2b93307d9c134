import QtQuick
import Quillory.Engine
import Quillory.Play

MagicWandAnimation {
    transformView: spark
    explosion: burst
    trailEffect: SparkleTrail { color: "#FFB8F0"; burst: 1 }
    distanceFromCell: 220
    durationFly: 0.45

    CellBurst { id: burst; color: "#FFB8F0" }
    Node {
        id: spark
        anchors.centerIn: parent

        NumberAnimation on scale { from: 0.2; to: 1; duration: 200 }

        Glow { anchors.centerIn: parent; width: 220; height: width; color: "#FFB8F0" }
        Picture { anchors.centerIn: parent; width: 84; height: width; source: "icons/star.svg" }
    }
}
