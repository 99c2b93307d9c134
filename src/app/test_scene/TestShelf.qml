import QtQuick
import Quillory.Engine

// A headed card of the test scene's menu, whose tiles share its width.
Panel {
    id: shelf

    default property alias tiles: grid.data
    property alias text: heading.text
    property int columns: 4
    property int rows: 2

    width: parent.width
    height: 112 + rows * 206
    radius: 48
    color: Theme.cream
    shadow: 12

    data: [
        Label { id: heading; anchors.horizontalCenter: parent.horizontalCenter; y: 18; style: Theme.heading; size: 48 },
        GridLayoutGroupResizer {
            id: resizer
            anchors { fill: parent; topMargin: 92; bottomMargin: 24 }
            numColumnsOverride: shelf.columns
            numRowsOverride: shelf.rows
            spacing: Qt.size(22, 18)

            TileGrid {
                id: grid
                cellSize: resizer.cellSize
                anchors.horizontalCenter: parent.horizontalCenter
                columns: shelf.columns
                columnSpacing: resizer.spacing.width
                rowSpacing: resizer.spacing.height
            }
        }
    ]
}
