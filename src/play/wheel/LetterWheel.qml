import QtQuick
import Quillory.Engine
import Quillory.Play

// The wheel, and above it the strip that shows the swiped word or else how many words are left.
WheelController {
    id: wheel

    readonly property alias line: line
    readonly property alias word: word
    readonly property alias wordPlate: wordPlate
    readonly property alias letters: letters
    readonly property bool swiping: wordPlate.visible
    // A line of advice is shown in the strip, and the count of words steps aside for it.
    property bool stripTaken: false

    objectName: "wheel"
    width: 620
    height: width + 124
    view: letters
    drawLine: line

    Panel {
        id: wordsLeft
        anchors.centerIn: wordPlate
        width: count.width + 64
        height: count.text === "" ? 0 : 72
        opacity: wheel.stripTaken ? 0 : 1
        radius: height
        color: Qt.alpha(Theme.ink, 0.85)
        borderWidth: 3
        borderColor: "#66FFFFFF"

        WordsCounter { counter: count }
        Label { id: count; objectName: "wordsLeft"; anchors.centerIn: parent; style: Theme.counter; size: 40 }
    }
    Panel {
        id: wordPlate
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(height, word.width + 80)
        height: 112
        visible: false
        radius: height
        borderWidth: 6
        lip: 8
        gloss: 0.5
        shadow: 12

        Label { id: word; objectName: "word"; anchors.centerIn: parent; anchors.verticalCenterOffset: -4; style: Theme.letter; size: 76 }
    }

    PointerArea {
        id: surface
        objectName: "disc"
        anchors.bottom: parent.bottom
        width: parent.width; height: width
        round: true

        Panel { anchors.fill: parent; radius: width; color: "#CCFFFFFF"; borderWidth: 8; shadow: 18 }
        WheelCleaner { area: surface; wheelController: wheel }
        LineCleaner { area: surface; drawLine: line }
        WheelView {
            id: letters
            anchors.fill: parent
            anchors.margins: 28
            circleImg: letters
            normalizedPositionItem: 0.54
            itemPref: WheelLetter {}

            DrawLine {
                id: line
                anchors.fill: parent
                mainRenderer: looseEnd
                uiLineRenderer: path
                levelText: wordsLeft

                Polyline { id: path; objectName: "swipePath"; anchors.fill: parent; thickness: 26 }
                Polyline { id: looseEnd; objectName: "swipeEnd"; anchors.fill: parent; thickness: path.thickness }
            }
        }
    }
}
