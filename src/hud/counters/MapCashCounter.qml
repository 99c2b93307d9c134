import QtQuick
import Quillory.Hud

// The cash of the map. Give it a place, and a width from 200 to 300.
RealMoneyPanelController {
    implicitWidth: 240
    implicitHeight: 88
    view: pill
    animationController: pill.flight

    CashPill { id: pill }
}
