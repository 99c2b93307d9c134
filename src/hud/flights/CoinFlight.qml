import QtQuick
import Quillory.Hud

// A stream of coins. Centre it on the coin that they fly to, and name that as `catcher` to make it bounce. They leave
// from the middle of the screen, or from `startPoint`.
FlyCoinsAnimationController {
    item: FlyingCoin {}
    flash: FlightFlash {}
    sparks: sparks
    countCoinInAnimation: 12
    delay: 0.05
    duration: 0.9

    LandingSparks { id: sparks }
}
