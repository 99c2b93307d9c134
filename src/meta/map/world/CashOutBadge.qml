import QtQuick
import Quillory.Engine

// The golden band on the card of a country that promises a cash-out.
Panel {
    property alias label: label
    property alias infoButton: info

    height: 116
    radius: 36
    color: Theme.gold
    borderWidth: 5
    lip: 8
    gloss: 1

    Label {
        id: label
        objectName: "cashOut"
        anchors { left: parent.left; right: info.left; verticalCenter: info.verticalCenter; margins: 24 }
        style: Theme.heading
        size: 54
        sprites: ["icons/coin.svg", "icons/cash.svg"]
    }
    RoundButton {
        id: info
        objectName: "cashOutInfo"
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter; verticalCenterOffset: -3 }
        width: 84
        glyph: "glyphs/info.svg"
    }
}
