pragma ComponentBehavior: Bound
import QtQuick
import Quillory.Play

// The list of tutorials. Only step 2 and the last give the buttons back, so the three boosters share one level.
TutorialController {
    id: tutorials

    required property PlayBoard board

    component Swipe: TutorialHand {
        required property PlayBoard board

        anchors.fill: parent
        targetLevel: 0
        wheelView: board.wheel.letters
        wheelPanel: board.wheel
        bottomPanel: board.bottomPanel
        alphaValue: 0.55
    }

    anchors.fill: parent

    Component { id: swipeLesson; SwipeLesson { board: tutorials.board } }

    TutorialBeginning {}
    Swipe { tutorialStep: 1; wordId: 0; board: tutorials.board; overlay: swipeLesson }
    Swipe { tutorialStep: 2; wordId: 1; board: tutorials.board; overlay: swipeLesson }
    TargetLetterTutorial {
        tutorialStep: 3
        targetLevel: 2
        targetWord: "RAT"
        targetLetter: "R"
        openEffect: TargetLetterTutorial.LightBulb
        sound: "OpenOneWords"
        overlay: BoosterLesson { board: tutorials.board; booster: board.lightBulbButton; text: "The light bulb opens a letter" }
    }
    TargetLetterTutorial {
        tutorialStep: 4
        targetLevel: 2
        targetWord: "ART"
        targetLetter: "A"
        openEffect: TargetLetterTutorial.Target
        sound: "ArrowBoosterHitsTarget"
        overlay: BoosterLesson { board: tutorials.board; booster: board.targetButton; text: "The target opens the cell you pick" }
    }
    WandTutorial {
        tutorialStep: 5
        targetLevel: 2
        targetWord: "SAT"
        overlay: BoosterLesson { board: tutorials.board; booster: board.wandButton; text: "The wand opens a whole word" }
    }
}
