import QtQuick
import Quillory.Engine
import Quillory.Meta
import Quillory.App

// The small components that no screen of the game holds. Those without a look of their own mark the page and its postcard.
DestroyebleComponent {
    component Card: Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 900
        radius: 48
        color: Theme.cream
        shadow: 12
    }

    anchors { fill: parent; topMargin: 180 }

    CameraPostEffect {}
    WidgetControls { coinsView: coins; moreButton: more; fewerButton: fewer; step: 25; infoView: info; infoButton: explain }

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 60

        Card {
            height: 280

            RoundButton { id: fewer; objectName: "fewerCoins"; x: 60; anchors.verticalCenter: parent.verticalCenter; glyph: "glyphs/minus.svg" }
            FlyCoinsView {
                id: coins
                anchors.fill: parent
                coinsText: amount

                Row {
                    anchors.centerIn: parent
                    spacing: 24

                    Picture { width: 150; height: width; source: "icons/coin.svg" }
                    Label { id: amount; objectName: "coinText"; anchors.verticalCenter: parent.verticalCenter; style: Theme.heading; size: 110 }
                }
            }
            RoundButton { id: more; objectName: "moreCoins"; x: parent.width - width - fewer.x; y: fewer.y; glyph: "glyphs/plus.svg" }
        }
        Card {
            height: 1040

            CountrySettings {
                anchors { fill: parent; margins: 20 }

                CitySettings {
                    anchors.fill: parent

                    Picture { anchors.fill: parent; radius: 32; mode: Picture.Crop; source: "cities/france_city_1.svg" }
                }
                SpriteAnimation {
                    x: 60; y: 60

                    Picture { width: 200; height: width; source: "props/bird.svg" }
                }
            }
            RoundButton { id: explain; objectName: "showInfo"; x: parent.width - width - 50; y: 50; glyph: "glyphs/info.svg" }
            InfoView {
                id: info
                objectName: "info"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 60 }
                height: 240
                close: dismiss

                Panel { anchors.fill: parent; radius: 44; color: Theme.cream; borderWidth: 6; borderColor: Theme.gold; shadow: 14 }
                Label { anchors.centerIn: parent; width: parent.width - 120; style: Theme.heading; size: 50; text: "An info panel stays\nuntil it is closed." }
                RoundButton { id: dismiss; objectName: "close"; x: parent.width - 76; y: -32; width: 100; color: Theme.orange; glyph: "glyphs/close.svg" }
            }
        }
    }
}
