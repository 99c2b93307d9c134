import QtQuick
import Quillory.Engine
import Quillory.Hud
import Quillory.Play

// The classic level.
Node {
    id: screen

    readonly property alias crosswordManager: crosswordManager
    readonly property alias grid: board.grid

    objectName: "level"
    anchors.fill: parent

    Backdrop { id: city; objectName: "city" }
    LoadingScreenView {
        id: loading
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.blue }
                GradientStop { position: 1; color: Theme.sand }
            }
        }
    }
    // Calms the picture, so that the tiles stand out on any city.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0.32) }
            GradientStop { position: 0.5; color: Qt.alpha(Theme.night, 0.16) }
            GradientStop { position: 1; color: Qt.alpha(Theme.night, 0.2) }
        }
    }

    PlayBoard {
        id: board
        topMargin: topBar.height + 16

        cell: LetterController {
            view: view

            GameLetterView { id: view; anchors.fill: parent; tile: CellTile {} }
        }

        SideButton {
            id: bonusWords
            objectName: "bonusWords"
            parent: board.bottomPanel
            x: board.shuffleButton.x
            y: board.lightBulbButton.y
            picture: "icons/bonus_words.svg"
        }
        LevelTopBar { id: topBar }
        BonusWordFlight {
            id: bonusWordFlight
            x: bonusWords.x + bonusWords.width / 2
            y: board.bottomPanel.y + bonusWords.y + bonusWords.height / 2
            image: bonusWords.image
            startPoint: board.wheel.wordPlate
        }
        LevelTutorials { board: board; leftButtonsPanelView: leftButtons; rightButtonsPanelView: rightButtons }
    }
    DollarShower { id: dollars; objectName: "dollars" }

    GameManager {
        background: city
        loadingScreenView: loading
        topPanel: topBar
        crosswordPanel: board.crosswordPanel
        bottomPanel: board.bottomPanel
        lineRenderer: board.wheel.line
        blockScreenPanel: board.blockScreenPanel
        dollarAnimation: dollars
    }
    InputManager {
        wheelController: board.wheel
        inputLabelText: board.wheel.word
        inputLabelBackground: board.wheel.wordPlate
        bonusWordAnimation: bonusWordFlight
    }
    LeftButtonsPanelView { id: leftButtons; changeOrderLettersButton: board.shuffleButton; bonusWordsButton: bonusWords }
    CrosswordManager { id: crosswordManager; panelController: board.grid; wandVisualization: board.wandVisualization }
    RightButtonsPanelView {
        id: rightButtons
        openRandomLetterButton: board.lightBulbButton
        openTargetLetterButton: board.targetButton
        wandButton: board.wandButton
        helper: board.targetHint
        dailyChallengeButton: topBar.dailyChallengeButton
    }
}
