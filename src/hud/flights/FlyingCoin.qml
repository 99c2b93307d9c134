import QtQuick
import Quillory.Engine
import Quillory.Hud

FlyCoinAnimation {
    objectName: "flyingCoin"
    image: coin
    scatter: 150

    Node {
        id: coin

        property real turn

        anchors.centerIn: parent
        NumberAnimation on scale { from: 0.2; to: 1; duration: 220; easing.type: Easing.OutBack }
        NumberAnimation on turn { from: 0; to: 2 * Math.PI; duration: 900 }

        Glow { anchors.centerIn: parent; width: 190; height: width; color: Theme.gold; opacity: 0.55 }
        Picture {
            anchors.centerIn: parent
            width: 120; height: width
            source: "icons/coin.svg"
            rotation: -14
            transform: Scale { origin.x: 60; xScale: 0.35 + 0.65 * Math.abs(Math.cos(coin.turn)) }
        }
    }
}
