import QtQuick
import Quillory.Engine
import Quillory.Hud
import Quillory.Play

// What both play screens are made of: the grid, the wheel and its buttons. What is put inside it lies over these and
// under the effects. A screen adds the components that give the board its rules.
Node {
    id: board

    default property alias content: content.data
    // The template of a cell: a LetterController with the screen's own view.
    required property Component cell
    // The room that the screen keeps for itself above the grid.
    required property real topMargin
    // A lesson's line of advice is in the strip above the wheel.
    property bool lessonInStrip: false

    readonly property alias crosswordPanel: crosswordPanel
    readonly property alias grid: grid
    readonly property alias bottomPanel: bottomPanel
    readonly property alias wheel: wheel
    readonly property alias shuffleButton: shuffle
    readonly property alias lightBulbButton: lightBulb
    readonly property alias targetButton: target
    readonly property alias wandButton: wand
    readonly property alias targetHint: targetHint
    readonly property alias wandVisualization: wandWave
    readonly property alias blockScreenPanel: blockScreenPanel

    anchors.fill: parent

    data: [
        CrosswordPanelView {
            id: crosswordPanel
            anchors { fill: parent; margins: 24; topMargin: board.topMargin; bottomMargin: board.height - bottomPanel.y + 16 }

            CrosswordPanelController {
                id: grid
                objectName: "grid"
                anchors.fill: parent
                largestCell: 210
                row: CrosswordRowController {}
                cell: board.cell

                boosterData: BoosterEffectsData {
                    lightBulbBtnPoint: lightBulb
                    targetBtnPoint: target
                    crosswordZeroPoint: grid
                    globalParentTransform: effects
                    lightBulbAnimation: LightBulbFlight {}
                    targetAnimation: ArrowFlight {}
                    wandAnimation: WandSpark {}
                }
            }
        },
        Node {
            id: bottomPanel
            // A tall phone lifts the wheel towards the thumb.
            y: board.height - height - 24 - Math.max(0, board.height - 1920) * 0.18
            width: board.width
            height: wheel.height

            LetterWheel { id: wheel; x: (bottomPanel.width - width) / 2; stripTaken: hint.visible || board.lessonInStrip }
            SideButton { id: shuffle; objectName: "shuffle"; x: Theme.margin; y: wand.y; picture: "glyphs/shuffle.svg"; pictureScale: 0.5; color: Theme.blue }
            BoosterButton { id: lightBulb; name: "lightBulb"; x: wand.x; y: target.y - 196; icon: "icons/light_bulb.svg" }
            BoosterButton { id: target; name: "target"; x: wand.x; y: wand.y - 196; icon: "icons/target.svg" }
            BoosterButton { id: wand; name: "wand"; x: bottomPanel.width - width - Theme.margin; y: bottomPanel.height - height - 36; icon: "icons/wand.svg" }
            HelpTargetBoosterController {
                id: targetHint
                anchors.horizontalCenter: parent.horizontalCenter
                width: hint.width; height: hint.height
                visible: !wheel.swiping
                panel: hint
                durationShow: 0.25; durationHide: 0.2
                distanceMoveToHide: 70
                showCurve: "OutCubic"; hideCurve: "InQuad"

                HintPlate { id: hint; objectName: "targetHint"; visible: false; icon: "icons/target.svg"; text: "Tap a cell to open its letter" }
            }
        },
        Node { id: content; anchors.fill: parent },
        BoosterFlights { lightBulb: lightBulb; target: target; wand: wand },
        Node { id: effects; anchors.fill: parent },
        WandWave { id: wandWave; anchors.centerIn: crosswordPanel },
        Blocker { id: blockScreenPanel; objectName: "blockScreen"; anchors.fill: parent; visible: false }
    ]
}
