import QtQuick
import Quillory.Engine
import Quillory.Hud
import Quillory.Meta

// The path map with its bars. What is put inside it lies among the controls, over the map; a screen that puts buttons
// along the bottom keeps a bar of that height for them, which the map passes under as it passes under the header.
Node {
    id: screen

    default property alias controls: bars.data
    property real footerHeight: 0
    readonly property LevelsMap map: levels

    anchors.fill: parent

    data: [
        MapLevelManager { id: manager },
        MapBackgroundManager {
            id: scenery
            anchors.fill: parent
            mainCamera: camera
            background: city
            outgoing: lastCity
            defaultBackground: "backdrops/world.svg"

            Backdrop { id: city; objectName: "cityBackground" }
            Backdrop { id: lastCity }
            Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.16 }
        },
        PlaceCameraInCenter { id: placer; cameraMover: camera; map01Image: start },
        MapCamera {
            id: camera
            objectName: "mapCamera"
            // The circles pass under the bars' edges, never under their counters or buttons.
            anchors { fill: parent; topMargin: header.height; bottomMargin: screen.footerHeight }
            clip: true
            world: world
            widgets: bars
            lowerBound: start
            upperBound: end
            locationReference: firstBlock
            isEveryFrameBoundsValidateEnabled: true

            Node {
                id: world
                anchors.centerIn: parent

                Node { id: start; y: 560 }
                Node { id: end; y: -720 }
                Node { id: firstBlock; anchors.centerIn: parent; height: 1680 }
                LevelsMap {
                    id: levels
                    objectName: "levelsMap"
                    cityPrefab: PathCityBlock {}
                    bends: [-1.35, -0.45, 1.2, 1.55, 0.1, -1.45, -0.9, 0.85, 1.5, 0.15]
                    character: traveller
                    mapCamera: camera
                    cameraPlacer: placer
                    mapBackground: scenery
                    levelManager: manager
                    translationType: LevelsMap.Walk
                    starsEnabled: true
                }
                PathTraveller { id: traveller; objectName: "traveller" }
            }
        },
        Node {
            id: bars
            anchors.fill: parent

            Node {
                id: header
                width: parent.width
                height: 284

                BarPlate { rimY: height - 8 }
            }
            Node {
                anchors.bottom: parent.bottom
                width: parent.width
                height: screen.footerHeight
                visible: height > 0

                BarPlate {}
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.margin
                z: 1
                spacing: 18

                MapHeartsCounter { coinsPanelController: coins; gpPanelController: points }
                MapCoinsCounter { id: coins }
                MapGpCounter { id: points }
                MapCashCounter {}
            }
            MapProgressBarController {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 176
                width: 700
                height: 80
                view: progress

                MapProgressBarView {
                    id: progress
                    anchors.fill: parent
                    progressbarImg: bar
                    flagIcon: flag.picture
                    steps: steps

                    ProgressBar { id: bar; anchors { fill: parent; leftMargin: 120 } }
                    Label { id: steps; objectName: "countryProgress"; anchors.centerIn: bar; width: bar.width - 80; style: Theme.caption }
                    FramedFlag { id: flag; anchors.verticalCenter: parent.verticalCenter; width: 140 }
                }
            }
        }
    ]
}
