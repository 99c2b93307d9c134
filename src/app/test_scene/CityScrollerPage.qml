import QtQuick
import Quillory.Engine
import Quillory.Meta

// The endless strip of city blocks, to be dragged.
Node {
    component Postcard: Panel {
        property alias source: picture.source

        width: 800
        height: 720
        radius: 40
        shadow: 14

        Picture { id: picture; anchors { fill: parent; margins: 16 } radius: 28; mode: Picture.Crop }
    }

    anchors { fill: parent; topMargin: 180 }
    clip: true

    MapInput { mapController: strip }
    MapController {
        id: strip
        objectName: "cityStrip"
        anchors.centerIn: parent

        cityPrefab: Node {
            objectName: "cityBlock"

            Postcard { x: -450; y: -780; rotation: -3; source: "cities/france_city_1.svg" }
            Postcard { x: -350; y: 60; rotation: 3; source: "cities/japan_city_1.svg" }
        }
    }
}
