import QtQuick
import Quillory.Engine
import Quillory.Meta

MapListSelectedItemController {
    objectName: "currentCountry"
    type: MapListItem.Selected
    width: parent ? parent.width : 0
    height: 280
    view: face

    MapListSelectedItemView {
        id: face
        anchors.fill: parent
        flagIcon: flag.picture
        countryNameText: name
        countryLevels: range
        progressImage: progress

        Panel { anchors.fill: parent; color: Theme.purple; radius: 48; borderWidth: 8; borderColor: Theme.gold; lip: 10; gloss: 0.7; shadow: 12 }
        FramedFlag { id: flag; x: 32; y: 36 }
        Label { id: name; x: 232; y: 20; style: Theme.title }
        Label { id: range; x: 234; y: 108; style: Theme.caption }
        ProgressBar { id: progress; objectName: "progress"; x: 36; y: 182; width: parent.width - 250 }
        Picture { x: parent.width - 190; y: 22; width: 160; height: 228; source: "props/traveller.svg" }
    }
}
