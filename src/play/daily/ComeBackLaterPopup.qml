import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Play

DailyPuzzelesComebackLaterController {
    objectName: "comeBackLater"
    anchors.fill: parent
    view: view
    transformPopup: card
    vignette: veil

    Veil { id: veil }
    DailyPuzzelesComebackLaterView { id: view; okButton: ok; closeButton: card.closeButton }

    PopupCard {
        id: card
        width: 860
        title: "Come Back Later"

        PopupPicture {
            height: 340

            Picture { x: parent.width / 2 - 290; y: 0; width: 300; height: width; source: "props/bird_flap.svg" }
            Picture { x: parent.width / 2 - 290; y: 140; width: 300; height: 230; source: "props/nest.svg" }
            Picture { x: parent.width / 2 + 40; y: 60; width: 250; height: width; rotation: 8; source: "icons/daily_challenge.svg" }
        }
        PopupText { style: Theme.heading; text: "That's all for today!" }
        PopupText { text: "The bird is resting. It will be back tomorrow with a new puzzle and three more trophies." }
        PopupButton { id: ok; objectName: "ok"; width: 480; text: "OK" }
    }
}
