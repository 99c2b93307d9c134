import QtQuick
import Quillory.Engine

// A paragraph across a popup's card.
Label {
    width: parent.width
    wrap: true
    style: Theme.body
}
