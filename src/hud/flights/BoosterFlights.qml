import QtQuick
import Quillory.Engine
import Quillory.Hud

// Flies won boosters from the middle of the screen to their buttons. Put it anywhere on a play screen:
//     BoosterFlights { lightBulb: bulbButton; target: targetButton; wand: wandButton }
Node {
    id: flights

    required property Node lightBulb
    required property Node target
    required property Node wand

    BoosterFlight { typeBooster: BoosterVisualData.LightBulb; endPoint: flights.lightBulb }
    BoosterFlight { typeBooster: BoosterVisualData.Target; endPoint: flights.target }
    BoosterFlight { typeBooster: BoosterVisualData.Wand; endPoint: flights.wand }
}
