import QtQuick
import Quillory.Engine
import Quillory.Hud

FlyGP {
    objectName: "flyingGp"
    initialForce: Qt.point(12, 24)
    drag: 3.8
    gravityPower: 0.9
    increaseGravity: 5.2
    clampGravity: 44
    closeDistance: 90

    Glow { anchors.centerIn: parent; width: 110; height: width; opacity: 0.7 }
    Picture { anchors.centerIn: parent; width: 56; height: width; resolution: 2.5; source: "icons/gp.svg" }
}
