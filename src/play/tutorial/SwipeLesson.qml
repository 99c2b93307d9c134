import QtQuick
import Quillory.Engine
import Quillory.Play

SwipeTutorialView {
    id: lesson

    required property PlayBoard board

    objectName: "swipeTutorial"
    anchors.fill: parent
    vignette: shade
    clickInvoke: taps
    tutorialPart: seat
    help: hint
    helpText: hint.label
    hand: finger
    animatorHand: finger.animator

    Node {
        id: shade
        objectName: "lessonShade"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.night }
    }
    ClickInvoke { id: taps; anchors.fill: parent }
    Node { id: seat; y: lesson.board.bottomPanel.y }
    HintPlate { id: hint; objectName: "tutorialHint"; anchors.horizontalCenter: parent.horizontalCenter; y: seat.y; visible: !lesson.board.wheel.swiping }
    PointingHand { id: finger; objectName: "hand"; visible: hint.visible }
    Binding { target: lesson.board; property: "lessonInStrip"; value: hint.visible }
}
