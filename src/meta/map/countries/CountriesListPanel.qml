pragma ComponentBehavior: Bound
import QtQuick
import Quillory.Engine
import Quillory.Meta

MapListCountriesPanelController {
    view: panel

    MapListCountriesPanelView {
        id: panel
        anchors.fill: parent
        animator: sheet
        countriesCounterText: counter
        content: rows
        scrollRect: scroll
        blockedItem: CountryRow { type: MapListItem.Blocked; objectName: "blockedCountry" }
        completedItem: CountryRow { type: MapListItem.Completed; objectName: "completedCountry" }
        selectedItem: CurrentCountryRow {}
        promotionalItem: PromotionalController {
            objectName: "promotion"
            width: rows.width
            height: 230

            Picture { x: 20; y: 10; width: 190; height: 190; source: "props/suitcase.svg" }
            Label { x: 240; y: 26; style: Theme.heading; size: 54; text: "Your trip starts here" }
            Label { x: 240; y: 104; style: Theme.note; size: 40; text: "Solve crosswords, see the world!" }
        }

        Animator {
            id: sheet

            property real shown: flag ? 1 : 0

            objectName: "countriesList"
            x: (shown - 1) * width
            width: parent.width
            height: parent.height
            visible: flag || shown > 0
            Behavior on shown { NumberAnimation { duration: 350; easing.type: Easing.OutCubic } }

            Blocker { anchors.fill: parent }
            Rectangle { anchors.fill: parent; color: Theme.cream }
            VerticalScroll {
                id: scroll
                objectName: "countriesScroll"
                anchors { fill: parent; topMargin: header.height }
                contentHeight: rows.height

                Column {
                    id: rows
                    x: 48
                    width: parent.width - 2 * x
                    topPadding: 32
                    // The bar's buttons and the list's close button stand this far over the list.
                    bottomPadding: 130
                    spacing: 24

                    Item {
                        width: parent.width
                        height: 220

                        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 260; height: 140; source: "props/plane.svg" }
                        Label { y: 140; width: parent.width; style: Theme.heading; size: 50; text: "More countries are on their way!" }
                    }
                }
            }
            Rectangle {
                id: header
                width: parent.width
                height: 170
                color: Theme.sand

                Picture { x: 48; anchors.verticalCenter: parent.verticalCenter; width: 110; height: width; source: "icons/globe.svg" }
                Label { x: 184; anchors.verticalCenter: parent.verticalCenter; style: Theme.heading; size: 72; text: "Countries" }
                Panel {
                    anchors { right: parent.right; rightMargin: 48; verticalCenter: parent.verticalCenter }
                    width: 270
                    height: 88
                    radius: height
                    color: Theme.ink

                    Picture { x: -20; y: -10; width: 108; height: width; source: "icons/trophy_gold.svg" }
                    Label { id: counter; objectName: "countriesCounter"; x: 90; width: 160; height: parent.height; style: Theme.counter; size: 52 }
                }
                Rectangle { anchors.top: parent.bottom; width: parent.width; height: 6; color: Theme.gold }
            }
        }
    }
}
