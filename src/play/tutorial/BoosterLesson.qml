import QtQuick
import Quillory.Engine
import Quillory.Play

// A free booster in the place of the real one, with a line on what it does.
BoosterTutorialView {
    id: lesson

    required property PlayBoard board
    required property BoosterButton booster
    property alias text: hint.text

    objectName: "boosterTutorial"
    y: board.bottomPanel.y
    width: board.width
    targetButton: button
    buttonAnimationTarget: pulse
    // It waits for the effect of the lesson before it.
    opacity: board.blockScreenPanel.visible ? 0 : 1

    Behavior on opacity { NumberAnimation { duration: 200 } }

    HintPlate { id: hint; objectName: "tutorialHint"; anchors.horizontalCenter: parent.horizontalCenter; visible: !lesson.board.wheel.swiping; icon: lesson.booster.icon }
    Sunburst { anchors.centerIn: pulse; width: 420 }
    Node {
        id: pulse
        x: lesson.booster.x; y: lesson.booster.y
        width: button.width; height: button.height

        SideButton {
            id: button
            objectName: "tutorialButton"
            picture: lesson.booster.icon
            color: Theme.purple
        }
    }
    // Pointing up at the button from below, so that it lies over the button and its neighbour, clear of the wheel.
    PointingHand {
        id: hand

        readonly property real restY: pulse.y + pulse.height * 0.45

        objectName: "boosterHand"
        x: pulse.x + pulse.width * 0.35; y: restY
        scale: 0.8

        SequentialAnimation on y {
            loops: Animation.Infinite

            NumberAnimation { to: hand.restY + 30; duration: 500; easing.type: Easing.InOutSine }
            NumberAnimation { to: hand.restY; duration: 500; easing.type: Easing.InOutSine }
        }
    }
    // Over the hand, so that the hand never hides it, and swelling with the button.
    Item {
        x: pulse.x; y: pulse.y
        width: pulse.width; height: pulse.height
        scale: pulse.scale

        Panel {
            objectName: "freeTag"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -18 }
            width: 140; height: 54
            radius: height
            color: Theme.green
            borderWidth: 4

            Label { anchors.centerIn: parent; style: Theme.counter; size: 34; text: "FREE" }
        }
    }
    Binding { target: lesson.board; property: "lessonInStrip"; value: hint.visible }
}
