pragma ComponentBehavior: Bound
import QtQuick
import Quillory.Engine
import Quillory.Meta

LevelValueSetter {
    mapLevel: marker
    numberText: currentFace.number
    numberTextLocked: lockedFace.number
    numberTextCompleted: completedFace.number
    complete: completedFace

    MapLevel {
        id: marker
        anchors.centerIn: parent
        area: area
        lock: lockedFace
        complete: completedFace
        currentLevelEffect: effect
        starsHoster: arc
        solidStarsHoster: plaque
        starsCount: 3

        Node {
            id: effect
            objectName: "currentMarker"

            Sunburst { anchors.centerIn: parent; width: 520 }
            PathMarkerDisc { id: currentFace; width: 208; color: Theme.green; borderColor: Theme.gold }
        }
        PathMarkerDisc {
            id: lockedFace
            width: 160
            color: Theme.grey

            Picture { x: 104; y: 96; width: 76; height: width; source: "icons/lock.svg" }
        }
        PathMarkerDisc {
            id: completedFace
            color: Theme.blue

            Node {
                id: arc
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom }

                Repeater {
                    model: 3

                    Picture {
                        required property int index

                        x: (index - 1) * 68 - width / 2
                        y: index === 1 ? -44 : -58
                        width: index === 1 ? 84 : 72
                        height: width
                        rotation: (1 - index) * 18
                        source: index < marker.starsCount ? "icons/star.svg" : "icons/star_empty.svg"
                    }
                }
            }
            Panel {
                id: plaque
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -36 }
                width: 180
                height: 64
                radius: height
                color: Theme.ink
                borderWidth: 4

                Row {
                    anchors.centerIn: parent

                    Repeater {
                        model: marker.starsCount

                        Picture { width: 48; height: width; source: "icons/star.svg" }
                    }
                }
            }
        }
        PointerArea { id: area; objectName: "marker" + currentFace.number.text; anchors.centerIn: parent; width: 208; height: width; round: true }
    }
}
