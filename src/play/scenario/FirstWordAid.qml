import QtQuick
import Quillory.Engine
import Quillory.Play

// A page for the test scene: a wheel that spells DOG, and a button that runs the first-word scenario over it. It fills
// its parent.
FirstWordTester {
    component Letter: Panel {
        property alias text: label.text

        width: 170; height: width
        radius: width
        color: Theme.sand

        Label { id: label; anchors.centerIn: parent; style: Theme.letter; size: 120; color: Theme.ink }
    }

    anchors.fill: parent
    tutorial: tutorial
    button: toggle
    letters: [d, o, g]

    Panel {
        anchors { bottom: toggle.top; bottomMargin: 60; horizontalCenter: parent.horizontalCenter }
        width: 700; height: width
        radius: width
        color: Theme.cream
        shadow: 20

        Letter { id: d; objectName: "letterD"; x: 265; y: 40; text: "D" }
        Letter { id: o; objectName: "letterO"; x: 460; y: 378; text: "O" }
        Letter { id: g; objectName: "letterG"; x: 70; y: 378; text: "G" }
    }
    ScenarioTutorial { id: tutorial }
    PillButton {
        id: toggle
        objectName: "runScenario"
        anchors { bottom: parent.bottom; bottomMargin: 60; horizontalCenter: parent.horizontalCenter }
        text: tutorial.visible ? "Stop" : "Show me"
    }
}
