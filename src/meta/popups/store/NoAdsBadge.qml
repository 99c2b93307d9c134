import QtQuick
import Quillory.Engine

// Says that a pack also removes the advertisements.
Picture {
    objectName: "noAds"
    width: 112
    height: width
    rotation: 8
    source: "icons/no_ads.svg"

    Label { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 22; style: Theme.caption; size: 32; text: "NO ADS" }
}
