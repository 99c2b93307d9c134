import QtQuick
import Quillory.Engine

Node {
    anchors.fill: parent

    Backdrop { source: "backdrops/world.svg" }
}
