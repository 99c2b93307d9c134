import QtQuick
import Quillory.Engine

// A button in the middle of a popup's card.
PillButton {
    anchors.horizontalCenter: parent.horizontalCenter
    width: 640
}
