import QtQuick
import Quillory.Engine
import Quillory.Play

// The progress of the chase: a nest that every caught bird pushes on towards the next trophy.
DailyChallengeProgressController {
    id: progress

    height: 196
    view: track

    Panel { anchors.fill: parent; radius: 44; color: Theme.glass; borderWidth: 3; borderColor: "#66FFFFFF" }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        width: parent.width - 60
        style: Theme.counter
        size: 34
        markup: true
        text: "Find the word <color=#FFD95E>under the bird</color> to catch it and win trophies!"
    }
    DailyChallengeProgressView {
        id: track
        x: 64; y: 6
        width: parent.width - x - 40; height: 130
        slider: catches
        handle: nest
        trophyPrefab: BarTrophy {}

        Slider { id: catches; objectName: "catches" }
        ProgressBar {
            id: bar
            y: 96
            width: parent.width; height: 36
            color: Theme.gold
            value: catches.fillAmount

            Behavior on value { NumberAnimation { duration: 900; easing.type: Easing.InOutQuad } }
        }
        Node {
            id: nest
            x: bar.width * bar.fillAmount - width / 2
            y: bar.y + (bar.height - height) / 2
            z: 1
            width: 84; height: width

            Picture { anchors.fill: parent; source: "props/nest.svg" }
        }
    }
}
