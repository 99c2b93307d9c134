import QtQuick
import Quillory.Engine
import Quillory.Platform

ServiceSheet {
    objectName: "interstitialAd"
    anchors.fill: parent
    closeButton: page.closeButton
    acceptButton: back

    ServicePage {
        id: page
        tag: "SIMULATED AD"
        topColor: "#1FB6C9"
        bottomColor: "#3F55D9"

        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 30
            width: 920
            spacing: 48

            Label { width: parent.width; wrap: true; style: Theme.display; text: "Make-Believe Alarm Clocks" }
            Item {
                width: parent.width
                height: 720

                Picture { anchors.centerIn: parent; width: 980; height: width; source: "effects/rays.svg"; opacity: 0.55 }
                Picture { x: 40; y: 20; width: 280; height: 170; source: "props/cloud_1.svg" }
                Picture { x: 640; y: 520; width: 280; height: 170; source: "props/cloud_2.svg" }
                Picture { x: 130; y: 220; width: 460; height: width; rotation: -10; source: "icons/clock.svg" }
                Picture { x: 440; y: 50; width: 420; height: width; source: "props/bird.svg" }
            }
            Label { width: parent.width; wrap: true; style: Theme.button; text: "Wake up to a song, and get the first word in." }
            PillButton { id: back; objectName: "accept"; anchors.horizontalCenter: parent.horizontalCenter; width: 680; text: "Back to the game" }
        }
    }
}
