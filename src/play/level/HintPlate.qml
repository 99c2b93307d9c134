import QtQuick
import Quillory.Engine

// One line of advice, in the strip between the grid and the wheel.
Panel {
    id: plate

    property alias icon: picture.source
    property alias text: line.text
    readonly property alias label: line

    width: row.width + 88
    height: 112
    radius: 44
    color: Theme.cream
    borderWidth: 6
    borderColor: Theme.gold
    lip: 8
    shadow: 14

    Row {
        id: row
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -plate.lip / 2
        spacing: 20

        Picture { id: picture; anchors.verticalCenter: parent.verticalCenter; visible: source !== ""; width: 72; height: width }
        Label { id: line; anchors.verticalCenter: parent.verticalCenter; width: Math.min(implicitWidth, 860); style: Theme.heading; size: 50 }
    }
}
