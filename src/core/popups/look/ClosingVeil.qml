import QtQuick
import Quillory.Engine
import Quillory.Core

// A vignette on which a press closes the popup.
PopupClosePanel {
    anchors.fill: parent
    area: veil

    Veil { id: veil }
}
