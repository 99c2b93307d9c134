import QtQuick
import Quillory.Hud

CounterPill {
    id: pill

    property alias flight: flight

    name: "gp"
    icon: "icons/gp.svg"
    riseColor: "#FFB3EA"

    GpFlight { id: flight; anchors.centerIn: parent; catcher: pill.badge }
}
