pragma ComponentBehavior: Bound
import QtQuick
import Quillory.Engine
import Quillory.Meta

GlobalMapController {
    objectName: "worldMap"
    anchors.fill: parent
    view: mapView

    Backdrop { source: "backdrops/world.svg" }
    MapLevelManager {}

    GlobalMapView {
        id: mapView
        objectName: "countryCards"
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: bottomBar.top }
        scrollRect: scroll
        content: cards
        arrowBt: arrow
        arrowImg: arrowGlyph
        upArrow: "glyphs/up.svg"
        downArrow: "glyphs/down.svg"
        gradientColors: [
            GradientColors { top: "#A98BFF"; bottom: "#6A4BE8" },
            GradientColors { top: "#FF8F8F"; bottom: "#E8466B" },
            GradientColors { top: "#FFC14D"; bottom: "#F5812A" },
            GradientColors { top: "#6C8DFF"; bottom: "#3C4CCB" },
            GradientColors { top: "#3ED6B8"; bottom: "#109A98" },
            GradientColors { top: "#F58BD8"; bottom: "#B947C4" }
        ]
        countryPrefab: CountryCard {
            // Cards are drawn a little before they come into view.
            readonly property real reach: 240

            x: Theme.margin
            width: cards.width - 2 * Theme.margin
            nearView: mapView.placed && y + height + reach > scroll.offset && y - reach < scroll.offset + scroll.height
        }

        VerticalScroll {
            id: scroll
            objectName: "mapScroll"
            anchors.fill: parent
            contentHeight: cards.height
            interactive: mapView.scrollable

            Column { id: cards; width: parent.width; topPadding: 48; bottomPadding: 110; spacing: 52 }
        }
        RoundButton {
            id: arrow
            objectName: "toCurrentCountry"
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 20; bottomMargin: 84 }
            width: 140
            color: Theme.confirmButton
            visible: false

            Picture {
                id: arrowGlyph
                objectName: "direction"
                anchors { centerIn: parent; verticalCenterOffset: -4 }
                width: 76
                height: width
            }
        }
    }
    CountriesListPanel { anchors.fill: mapView }
    MapBottomBar { id: bottomBar }
    MapTopBar { id: topBar }
}
