import QtQuick
import Quillory.Engine
import Quillory.Hud
import Quillory.Meta

MapTopPanelView {
    objectName: "mapTopBar"
    anchors { left: parent.left; right: parent.right; top: parent.top }
    height: 168
    settingsButton: settings

    BarPlate { rimY: height - 8 }
    Row {
        x: 18
        y: 34
        spacing: 10

        MapHeartsCounter { width: 214; coinsPanelController: coins; gpPanelController: points }
        MapCoinsCounter { id: coins; width: 226 }
        MapGpCounter { id: points; width: 226 }
        MapCashCounter { width: 234 }
    }
    RoundButton {
        id: settings
        objectName: "settings"
        anchors { right: parent.right; rightMargin: 18; top: parent.top; topMargin: 26 }
        width: 100
        glyph: "glyphs/settings.svg"
    }
}
