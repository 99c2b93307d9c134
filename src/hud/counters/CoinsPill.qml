import QtQuick
import Quillory.Engine
import Quillory.Hud

CounterPill {
    id: pill

    property alias flight: flight

    name: "coins"
    icon: "icons/coin.svg"
    riseColor: Theme.gold
    plus: true

    CoinFlight { id: flight; anchors.centerIn: parent; catcher: pill.badge }
}
