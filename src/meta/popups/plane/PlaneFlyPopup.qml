import QtQuick
import Quillory.Engine
import Quillory.Meta

PlaneFlyPopupController {
    objectName: "flight"
    anchors.fill: parent
    view: view

    Blocker { anchors.fill: parent }
    PlaneFlyView {
        id: view
        planeFlyAnimation: route
        planeFlyPanel: journey
        nextCountyPanel: arrival
        nextLvlBtn: next
        iconFinalCountryTr: finalFlag
        prevCountry: route.origin
        nextCountry: route.destination
        finalCountry: finalFlag.picture
        nameCountry: country
    }

    Node {
        id: journey
        anchors.centerIn: parent
        width: 1080
        height: 1600

        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 190; width: 980; style: Theme.display; size: 100; text: "Country complete!" }
        FlightRoute { id: route; y: 340 }
    }

    Node {
        id: arrival
        anchors.centerIn: parent
        width: 1080
        height: 1600

        Item {
            objectName: "arrival"
            anchors.fill: parent
            visible: arrival.opacity > 0

            Sunburst { anchors.centerIn: finalFlag; width: 1300; color: "white" }
            Label { anchors.horizontalCenter: parent.horizontalCenter; y: 90; style: Theme.title; size: 84; text: "Welcome to" }
            Label {
                id: country
                objectName: "country"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 190
                width: 980
                height: 220
                style: Theme.display
                size: 170
                color: Theme.gold
            }
            Picture { x: 90; y: 940; width: 900; height: 400; source: "props/cloud_2.svg" }
            FramedFlag { id: finalFlag; anchors.horizontalCenter: parent.horizontalCenter; y: 500; width: 660; rotation: 0 }
            Picture { x: 170; y: 790; width: 400; height: width; source: "props/traveller.svg" }
            Picture { x: 620; y: 930; width: 260; height: width; source: "props/suitcase.svg" }
            Twinkles { anchors { fill: finalFlag; margins: -90 } }
            ConfettiBurst { anchors.centerIn: finalFlag; burst: 60; speed: 1800 }
        }
        PillButton {
            id: next
            objectName: "next"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
            width: 640
            height: 164
            textSize: 68
            text: "Let's go!"
        }
    }
}
