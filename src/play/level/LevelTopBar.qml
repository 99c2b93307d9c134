import QtQuick
import Quillory.Engine
import Quillory.Hud
import Quillory.Play

// The counters, and under them the level's title between its buttons.
TopPanelView {
    id: bar

    readonly property alias dailyChallengeButton: daily

    width: parent.width
    height: 282
    dictionaryButton: dictionary
    backToMapButton: back
    titleText: title

    Item {
        x: Theme.margin; y: 146
        width: bar.width - 2 * x; height: 124

        RoundButton { id: back; objectName: "backToMap"; width: 112; glyph: "glyphs/back.svg" }
        CaptionedButton { id: dictionary; objectName: "dictionary"; x: 136; picture: "icons/dictionary.svg"; text: "Words" }
        Label { id: title; objectName: "levelTitle"; anchors.centerIn: parent; width: 400; style: Theme.title; size: 80 }
        ScratchCardButton { x: daily.x - width - 22; width: daily.width; height: daily.height }
        CaptionedButton { id: daily; objectName: "dailyChallenge"; x: parent.width - width; picture: "icons/daily_challenge.svg"; text: "Daily" }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        spacing: 14

        HeartsCounter { width: 230 }
        CoinsCounter { width: 250 }
        GpCounter { width: 250 }
        CashCounter { width: 260 }
    }
}
