import QtQuick
import Quillory.Hud

// A burst of genius points. It is placed like CoinFlight.
FlyGpAnimationController {
    item: FlyingGp {}
    flash: FlightFlash { color: "#FF9BE0" }
    sparks: sparks
    count: 8

    LandingSparks { id: sparks }
}
