import QtQuick
import Quillory.Engine
import Quillory.Play

// The props of the scripted tutorials. It fills its parent, and stays hidden unless it is given scenarios and started.
ScenarioTutorialController {
    objectName: "scenarioTutorial"
    anchors.fill: parent
    tooltip: tooltip
    hand: hand

    arrow: TutorialArrow {
        image: shaft

        FillPicture {
            id: shaft
            objectName: "scenarioArrow"
            anchors.centerIn: parent
            width: 192; height: 96
            resolution: 2
            mode: Picture.Stretched
            source: "props/swipe_arrow.svg"
        }
    }

    // Dims the grid, and leaves the wheel below it bright.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.3; color: Theme.glass }
            GradientStop { position: 0.52; color: Qt.alpha(Theme.glass, 0) }
        }
    }
    TutorialTooltip {
        id: tooltip
        objectName: "scenarioTooltip"
        anchors.centerIn: parent
        width: 920; height: 170
        tutorialText: message

        Panel { anchors.fill: parent; radius: 56; color: Theme.cream; lip: 8; shadow: 16 }
        Label { id: message; anchors.centerIn: parent; anchors.verticalCenterOffset: -4; width: parent.width - 80; style: Theme.heading }
    }
    ScenarioHand {
        id: hand
        objectName: "scenarioHand"
        z: 1
        speed: 0.035

        Picture { x: -60; y: -4; width: 220; height: width; source: "props/hand.svg" }
    }
}
