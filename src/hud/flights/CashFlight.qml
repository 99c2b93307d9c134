import QtQuick
import Quillory.Engine
import Quillory.Hud

// Banknotes. It is placed like CoinFlight.
FlyRealMoneyAnimationController {
    flash: FlightFlash { color: "#8CF59A" }
    sparks: sparks
    count: 6
    delaySpawn: 0.12
    durationShow: 0.22
    durationWait: 0.05
    durationFly: 0.6

    item: FlyRealMoney {
        id: note

        objectName: "flyingNote"
        rotationController: turner
        offsetInStartY: 70
        alpfaImageOnShow: 0.9
        differentDistancePoint2: Qt.point(-0.45, -0.85)
        differentDistancePoint3: Qt.point(-0.05, -0.45)
        curveShowFade.type: Easing.InOutQuad

        Picture { anchors.centerIn: parent; width: 160; height: width; source: "icons/cash.svg" }
        VelocityMetr { id: metr; subject: note }
        FollowRotationController { id: turner; subject: note; velocityMetr: metr }
    }

    LandingSparks { id: sparks }
}
