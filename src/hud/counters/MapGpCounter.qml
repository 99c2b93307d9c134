import QtQuick
import Quillory.Hud

// The genius points of the map. Give it a place, and a width from 200 to 300.
MapGPPanelController {
    implicitWidth: 240
    implicitHeight: 88
    view: pill
    animationController: pill.flight

    GpPill { id: pill }
}
