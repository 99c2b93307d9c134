pragma ComponentBehavior: Bound
import QtQuick
import Quillory.Engine
import Quillory.Play

// A band of clouds that drifts for ever. Give it a place and a size.
ImageScroller {
    id: scroller

    readonly property real tileWidth: width / uvRect.width
    readonly property real tileHeight: height / uvRect.height

    clip: true

    Grid {
        columns: 2
        x: (Math.floor(scroller.uvRect.x) - scroller.uvRect.x) * scroller.tileWidth
        y: (scroller.uvRect.y - Math.floor(scroller.uvRect.y) - 1) * scroller.tileHeight

        Repeater {
            model: 4

            Item {
                width: scroller.tileWidth; height: scroller.tileHeight

                Repeater {
                    model: 6

                    Picture {
                        required property int index

                        x: index * scroller.tileWidth / 6
                        y: (index * 2 % 3) / 2 * (scroller.tileHeight - height)
                        width: 340; height: 190
                        source: `props/cloud_${index % 3 + 1}.svg`
                    }
                }
            }
        }
    }
}
