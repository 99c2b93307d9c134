import QtQuick
import Quillory.Engine
import Quillory.Platform

Panel {
    objectName: "bannerAd"
    anchors { left: parent?.left; right: parent?.right; bottom: parent?.bottom }
    height: 120
    z: -1

    Blocker { anchors.fill: parent }
    Picture { id: picture; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; width: 96; height: width; source: "props/suitcase.svg" }
    Column {
        anchors { left: picture.right; leftMargin: 24; verticalCenter: parent.verticalCenter }

        Label { style: Theme.heading; size: 40; text: "Make-Believe Holidays" }
        Label { style: Theme.note; size: 30; text: "Pack light. Daydream far." }
    }
    SimulatedTag {
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        text: "SIMULATED AD"
        textSize: 26
    }
}
