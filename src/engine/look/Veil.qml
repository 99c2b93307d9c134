import QtQuick
import Quillory.Engine

// Darkens what lies under it, by its opacity, and takes the taps meant for that.
Blocker {
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.night }
}
