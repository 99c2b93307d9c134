import QtQuick
import Quillory.Engine
import Quillory.Hud
import Quillory.Play

// The daily challenge. Its top bar and progress bar stay above the tier panel.
Node {
    id: screen

    readonly property alias crosswordManager: crosswordManager
    readonly property alias grid: board.grid
    readonly property alias chase: chase
    readonly property alias progress: progress
    readonly property alias tiers: tiers

    objectName: "daily"
    anchors.fill: parent

    Backdrop { source: "backdrops/daily.svg" }
    // The sunset is too bright for white cells.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0.15) }
            GradientStop { position: 0.42; color: Qt.alpha(Theme.night, 0.46) }
            GradientStop { position: 0.75; color: Qt.alpha(Theme.night, 0.15) }
        }
    }

    PlayBoard {
        id: board
        topMargin: progress.y + progress.height + 14

        cell: LetterController {
            view: view

            DailyChallengeLetterView { id: view; anchors.fill: parent; tile: CellTile {} }
        }
    }
    TierPanel { id: tiers; topMargin: board.topMargin }
    CatchBar { id: progress; x: 24; y: topBar.height; width: parent.width - 2 * x }
    DailyChallengeTopBar {
        id: topBar
        width: parent.width; height: 134
        backButton: back

        RoundButton { id: back; objectName: "back"; x: 24; y: 12; width: 104; glyph: "glyphs/back.svg" }
        Label { x: 144; anchors.verticalCenter: back.verticalCenter; width: 412; style: Theme.title; size: 56; text: "Daily Challenge" }
        Row {
            x: parent.width - width - 24
            anchors.verticalCenter: back.verticalCenter
            spacing: 12

            CoinsCounter { width: 236 }
            GpCounter { width: 236 }
        }
    }

    DailyChallengeManager {
        crosswordPanel: board.crosswordPanel
        bottomPanel: board.bottomPanel
        lineRenderer: board.wheel.line
        blockScreenPanel: board.blockScreenPanel
    }
    DailyChallengeInputManager {
        wheelController: board.wheel
        inputLabelText: board.wheel.word
        inputLabelBackground: board.wheel.wordPlate
    }
    LeftButtonsPanelView { changeOrderLettersButton: board.shuffleButton }
    SequenceOpenTargetManager { id: chase; birdPrefab: PerchingBird {} }
    DailyChallengeCrosswordManager { id: crosswordManager; panelController: board.grid; wandVisualization: board.wandVisualization }
    DailyChallengeRightButtonsView {
        openRandomLetterButton: board.lightBulbButton
        openTargetLetterButton: board.targetButton
        wandButton: board.wandButton
        helper: board.targetHint
    }
}
