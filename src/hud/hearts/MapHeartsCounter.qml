import QtQuick
import Quillory.Hud

// The hearts of the map. It is placed like HeartsCounter, and told its neighbours:
//     MapHeartsCounter { coinsPanelController: coins; gpPanelController: points }
MapMoneyPanelController {
    implicitWidth: 240
    implicitHeight: 88
    heartPanelController: panel
    timer: panel.clock

    HeartsPanel { id: panel }
}
