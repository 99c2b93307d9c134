import QtQuick
import Quillory.Hud

// The coins of the map. Give it a place, and a width from 200 to 300.
MapCoinsPanelController {
    implicitWidth: 240
    implicitHeight: 88
    view: pill
    animationController: pill.flight

    CoinsPill { id: pill }
}
