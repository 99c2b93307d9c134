import QtQuick
import Quillory.Engine
import Quillory.Meta

City {
    mapLevelPrefab: PathMarker {}
    flagController: flag
    flagDistance: 2.9
    road: road
    trail: trail

    Node {
        id: road

        Polyline { y: 12; thickness: 92; color: "#552B2D5B" }
        Polyline { thickness: 84; color: "white" }
        Polyline { thickness: 64; color: Theme.sand }
    }
    Polyline { id: trail; thickness: 64; color: Theme.gold }

    LevelMapFlagController {
        id: flag
        view: signpost

        LevelMapFlagView {
            id: signpost
            y: -110
            background: cloth
            caption: name

            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 400; height: 190; source: "props/cloud_1.svg" }
            Panel { x: -112; y: -170; width: 18; height: 270; radius: 9; color: Theme.cream; shadow: 6 }
            Panel { x: -121; y: -194; width: 36; height: width; radius: width; color: Theme.gold; gloss: Theme.buttonGloss; shadow: 4 }
            Panel {
                x: -98
                y: -156
                width: 226
                height: 156
                radius: 18
                shadow: 8

                Picture { id: cloth; objectName: "flag" + name.text; anchors { fill: parent; margins: 8 } radius: 12; mode: Picture.Crop }
            }
            Panel {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 76
                width: 280
                height: 78
                radius: 30
                color: Theme.purple
                borderWidth: 5
                gloss: 0.4
                shadow: 6

                Label { id: name; anchors.centerIn: parent; width: 240; style: Theme.counter }
            }
        }
    }
}
