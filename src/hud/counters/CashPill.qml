import QtQuick
import Quillory.Hud

CounterPill {
    id: pill

    property alias flight: flight

    name: "cash"
    icon: "icons/cash.svg"
    riseColor: "#9DF7A8"

    CashFlight { id: flight; anchors.centerIn: parent; catcher: pill.badge }
}
