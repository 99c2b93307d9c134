import QtQuick
import Quillory.Hud

// The hearts of a play screen. Give it a place, and a width from 200 to 300. Its clock hangs 30 units below it.
MoneyPanelController {
    implicitWidth: 240
    implicitHeight: 88
    heartPanelController: panel
    timer: panel.clock

    HeartsPanel { id: panel }
}
