import QtQuick
import Quillory.Engine
import Quillory.Meta

// A postcard of the city. Mist lies on one that is still closed.
GlobalMapCity {
    id: city

    image: photo
    button: postcard
    levelsText: range
    mark: standing

    IconButton {
        id: postcard
        objectName: "postcard"
        anchors.fill: parent

        Rectangle {
            x: (parent.width - width) / 2
            y: parent.height - 22
            width: 36
            height: width
            radius: 6
            rotation: 45
            antialiasing: true
            color: Theme.gold
            visible: city.selected
        }
        Panel { anchors.fill: parent; radius: 28; lip: 6; color: city.selected ? Theme.gold : "white" }
        Picture {
            id: photo
            objectName: "photo"
            anchors { fill: parent; margins: 8; bottomMargin: 56 }
            mode: Picture.Crop
            cropFocus: 0.58
            radius: 21
        }
        Label {
            id: range
            anchors { top: photo.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: 10 }
            width: photo.width
            style: Theme.heading
            size: 34
            color: standing.ahead && !city.selected ? Theme.softInk : Theme.ink
        }
        TravelMark {
            id: standing
            anchors.fill: photo

            Picture {
                objectName: "closedCity"
                anchors.fill: parent
                visible: standing.ahead
                source: "map/closed_city.svg"
                mode: Picture.Crop
                cropFocus: 1
                radius: photo.radius
            }
            Picture {
                objectName: "cityBadge"
                x: parent.width - 48
                y: -18
                width: 64
                height: width
                visible: !standing.ahead
                source: standing.passed ? "icons/check_badge.svg" : "icons/pin.svg"
            }
        }
    }
}
