import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Meta

InfoGlobalMapController {
    objectName: "mapInfo"
    anchors.fill: parent
    view: view
    transformPopup: card
    vignette: veil

    Veil { id: veil }
    InfoGlobalMapView {
        id: view
        anchors.fill: parent
        closeBt: gotIt

        PopupCard {
            id: card
            title: "Cash Out"
            closable: false

            PopupPicture { source: "props/cash_stack.svg" }
            PopupText { style: Theme.heading; text: "The big prize is ahead!" }
            PopupText { text: "Level gifts and daily prizes add cash to your balance as you travel. Collect the amount on the golden badge, and you can cash it out." }
            PopupText { style: Theme.note; text: "Tap the cash counter at any time to see how close you are." }
            PopupButton { id: gotIt; objectName: "gotIt"; text: "Got it!" }
        }
    }
}
