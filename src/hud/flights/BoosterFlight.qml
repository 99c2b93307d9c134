import QtQuick
import Quillory.Engine
import Quillory.Hud

// The flights of one booster to the button that `endPoint` names.
FlyBoosterSpawner {
    flash: FlightFlash {}
    catcher: endPoint

    item: FlyBooster {
        objectName: "flyingBooster"
        image: icon
        durationShow: 0.3
        speedFly: 1150
        hideCurve.type: Easing.InQuad
        visualData: [
            BoosterVisualData { typeBooster: BoosterVisualData.LightBulb; spriteBooster: "icons/light_bulb.svg" },
            BoosterVisualData { typeBooster: BoosterVisualData.Target; spriteBooster: "icons/target.svg" },
            BoosterVisualData { typeBooster: BoosterVisualData.Wand; spriteBooster: "icons/wand.svg" }
        ]

        Glow { anchors.centerIn: parent; width: 380; height: width; color: Theme.gold }
        Particles { width: 120; height: 120; anchors.centerIn: parent; sources: ["effects/sparkle.svg"]; rate: 24; size: 56; lifeSpan: 0.5; speed: 300 }
        Picture { id: icon; anchors.centerIn: parent; width: 210; height: width; source: "icons/gift.svg" }
    }
}
