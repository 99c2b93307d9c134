import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Meta

DailyBonusPopupController {
    objectName: "dailyBonus"
    anchors.fill: parent
    view: view
    transformPopup: card
    vignette: veil

    Veil { id: veil }
    DailyBonusPopupView { id: view; days: days; collect: collect; closeButton: card.closeButton }

    PopupCard {
        id: card
        width: 960
        padding: 60
        spacing: 24
        title: "Daily Bonus"

        Item {
            width: parent.width
            height: 140

            Picture { y: -46; width: parent.width; height: 124; source: "props/bunting.svg" }
            PopupText { anchors.bottom: parent.bottom; text: "A new gift for every day you play!" }
        }
        Node {
            id: days
            width: parent.width
            height: leaves.height

            Flow {
                id: leaves
                width: parent.width
                spacing: 24

                CalendarDay { objectName: "day1" }
                CalendarDay { objectName: "day2"; color: "#E764C0" }
                CalendarDay { objectName: "day3"; color: "#27BFB4" }
                CalendarDay { objectName: "day4"; color: Theme.coral }
                CalendarDay { objectName: "day5" }
                CalendarDay { objectName: "day6"; color: "#E764C0" }
                CalendarDay { objectName: "day7"; color: Theme.purple; grand: true; width: leaves.width }
            }
        }
        PopupButton { id: collect; objectName: "collect"; text: "Collect" }
    }
    ConfettiBurst {
        anchors { horizontalCenter: card.horizontalCenter; top: card.top }
        width: 700
        burst: 36
        speed: 700
        spread: 160
        gravity: 1300
        lifeSpan: 1.6
    }
}
