import QtQuick
import Quillory.Engine
import Quillory.Meta

// A whole screen under a striped awning, with a sign and the player's coins. What is put inside lies under the awning.
Node {
    id: front

    default property alias goods: room.data
    property alias title: title.text
    property alias exitButton: exit
    // How far the awning hangs into the room.
    readonly property real overhang: awning.height - room.y

    anchors.fill: parent

    Blocker { anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#5B3FD0" }
            GradientStop { position: 1; color: "#2A2170" }
        }
    }
    Item { id: room; anchors { fill: parent; topMargin: 190 } }
    Picture { id: awning; width: parent.width; height: 280; mode: Picture.Stretched; source: "props/awning.svg" }
    Blocker { width: parent.width; height: 240 }
    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 36
        width: 380
        height: 156
        radius: 48
        color: Theme.purple
        borderWidth: 9
        borderColor: Theme.gold
        lip: 12
        gloss: 0.5
        shadow: 14

        Label { id: title; objectName: "title"; anchors { centerIn: parent; verticalCenterOffset: -8 } style: Theme.title; size: 84 }
    }
    CoinBalanceDisplay {
        x: Theme.margin + 24
        y: 66
        width: 266
        height: 88
        coinsText: coins

        Panel { anchors.fill: parent; radius: height; color: Theme.ink; borderWidth: 5 }
        Picture { x: -28; anchors.verticalCenter: parent.verticalCenter; width: 104; height: width; source: "icons/coin.svg" }
        Label { id: coins; objectName: "balance"; x: 80; width: 166; height: parent.height; style: Theme.counter; size: 50 }
    }
    RoundButton {
        id: exit
        objectName: "close"
        x: parent.width - width - Theme.margin
        y: 50
        color: Theme.plainButton
        glyph: "glyphs/close.svg"
        glyphScale: 0.46
    }
}
