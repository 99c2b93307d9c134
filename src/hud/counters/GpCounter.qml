import QtQuick
import Quillory.Hud

// The genius points of a play screen. Give it a place, and a width from 200 to 300.
GPPanelController {
    implicitWidth: 240
    implicitHeight: 88
    view: pill
    animationController: pill.flight

    GpPill { id: pill }
}
