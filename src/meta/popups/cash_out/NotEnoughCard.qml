import QtQuick
import Quillory.Engine
import Quillory.Core

PopupCard {
    property alias picture: picture.source
    property alias message: message
    property alias advice: advice.text
    property alias earnMoreButton: earnMore

    title: "Not Enough Yet"

    PopupPicture { id: picture }
    PopupText { id: message; objectName: "text"; style: Theme.heading; size: 50 }
    PopupText { id: advice; style: Theme.note; size: 40 }
    PopupButton { id: earnMore; objectName: "earnMore"; text: "Earn More" }
}
