import QtQuick
import Quillory.Hud

// The cash of a play screen. Give it a place, and a width from 200 to 300.
GameRealMoneyPanelController {
    implicitWidth: 240
    implicitHeight: 88
    view: pill
    animationController: pill.flight

    CashPill { id: pill }
}
