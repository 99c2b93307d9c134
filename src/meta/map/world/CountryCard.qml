pragma ComponentBehavior: Bound
import QtQuick
import Quillory.Engine
import Quillory.Meta

CountryController {
    id: card

    // A card that is far from the view keeps its size and draws nothing.
    property bool nearView: true
    readonly property real padding: 32

    height: tutorial.y + tutorial.height + 22
    view: face
    cityContent: cities
    levelsContent: levels
    cityPrefab: CityButton {
        width: (cities.width + cities.spacing) / Math.max(1, cities.children.length) - cities.spacing
        height: cities.height
    }
    levelCirclePrefab: LevelCircleButton {
        width: levels.width / levels.columns
        height: levels.height / levels.lines
        diameter: Math.min(156, height * 0.92)
        zigzag: levels.lines === 1 ? 56 : 0
        endsLine: Positioner.isLastItem || (Positioner.index + 1) % levels.columns === 0
    }

    CountryView {
        id: face
        anchors.fill: parent
        visible: card.nearView
        rectExpandItem: drawer
        flagIcon: flag.picture
        countryNameText: name
        countryLevelsText: range
        mark: standing
        cashOutText: badge.label
        infoButton: badge.infoButton
        animations: [flyBy]

        // Plain rectangles, which need no new picture while the card grows.
        Rectangle { y: 24; width: parent.width; height: parent.height; radius: plate.radius; color: Theme.night; opacity: 0.2 }
        Rectangle { y: 12; width: parent.width; height: parent.height; radius: plate.radius; color: Qt.darker(plate.border.color, 1.3) }
        Rectangle {
            id: plate
            anchors.fill: parent
            radius: 56
            border { width: 8; color: face.hasCashOut || standing.current ? Theme.gold : "white" }
            gradient: Gradient {
                GradientStop { position: 0; color: face.topColor }
                GradientStop { position: 1; color: face.bottomColor }
            }
        }
        Picture { x: parent.width - 420; y: 34; width: 210; height: 110; source: "props/cloud_1.svg"; opacity: 0.22 }

        FramedFlag { id: flag; x: card.padding + 6; y: 36 }
        Label {
            id: name
            objectName: "countryName"
            x: 236
            y: 22
            style: Theme.title
            outlineColor: Qt.darker(face.bottomColor, 1.7)
        }
        Label { id: range; objectName: "countryLevels"; x: name.x + 2; y: 110; style: Theme.counter; size: 40 }
        TravelMark {
            id: standing
            x: parent.width - width - card.padding - 8
            y: current ? -14 : 40
            width: current ? 130 : 104
            height: current ? 186 : 104

            Picture {
                objectName: "countryBadge"
                anchors.fill: parent
                source: standing.current ? "props/traveller.svg" : standing.passed ? "icons/trophy_gold.svg" : "icons/lock.svg"
            }
        }

        CashOutBadge {
            id: badge
            x: card.padding
            y: 184
            width: cities.width
            visible: face.hasCashOut
        }
        Row {
            id: cities
            x: card.padding
            y: badge.y + (face.hasCashOut ? badge.height + 24 : 0)
            width: card.width - 2 * card.padding
            height: 264
            spacing: 16
        }
        Node {
            id: drawer
            y: cities.y + cities.height + 16
            width: card.width
            visible: height > 0
            clip: height < face.heightExpand

            Rectangle {
                x: card.padding
                y: 12
                width: cities.width
                height: parent.height - y - 10
                radius: 36
                color: Theme.cream
            }
            Grid {
                id: levels

                readonly property int lines: Math.max(1, Math.ceil(card.levelsCount / columns))

                x: card.padding + 16
                y: 24
                width: cities.width - 32
                height: face.heightExpand - 46
                columns: card.levelsCount > 10 ? Math.ceil(card.levelsCount / 3) : 5
            }
        }
        MapTutorialMessage {
            id: tutorial
            x: card.padding
            y: drawer.y + drawer.height
            width: cities.width
            height: face.hasTutorialMessage ? 190 : 0
            visible: face.hasTutorialMessage
        }
        PlaneFlyBy { id: flyBy; width: parent.width; height: 300; visible: false }
    }
}
