import QtQuick
import Quillory.Engine
import Quillory.Meta

MapListDefaultItemController {
    id: row

    readonly property bool blocked: type === MapListItem.Blocked

    width: parent ? parent.width : 0
    height: 180
    view: face

    MapListDefaultItemView {
        id: face
        anchors.fill: parent
        flagIcon: flag.picture
        countryNameText: name
        countryLevels: range
        backgroundImage: background
        greenBackground: "map/row_meadow_locked.svg"
        cashOutImage: "map/row_cash.svg"

        Picture {
            id: background
            objectName: "background"
            anchors.fill: parent
            source: "map/row_completed.svg"
            mode: Picture.Crop
            cropFocus: 0.42
            radius: 44
        }
        FramedFlag { id: flag; x: 32; anchors.verticalCenter: parent.verticalCenter }
        Label { id: name; x: 232; y: 22; style: Theme.button }
        Label { id: range; x: 234; y: 100; style: Theme.caption }
        Picture {
            anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
            width: 100
            height: width
            source: row.blocked ? "icons/lock.svg" : "icons/check_badge.svg"
        }
    }
}
