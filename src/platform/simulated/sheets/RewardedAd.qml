import QtQuick
import Quillory.Engine
import Quillory.Platform

VideoSheet {
    id: video

    readonly property real played: bar.fillAmount
    readonly property bool ended: played >= 1

    objectName: "rewardedAd"
    anchors.fill: parent
    closeButton: page.closeButton
    acceptButton: collect
    progress: bar

    ServicePage {
        id: page
        tag: "SIMULATED VIDEO"
        topColor: Theme.ink
        bottomColor: Theme.night

        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 40
            width: parent.width
            spacing: 56

            Label { width: parent.width; style: Theme.title; size: 84; text: "Make-Believe Holidays" }
            Rectangle {
                width: parent.width
                height: 820
                clip: true
                gradient: Gradient {
                    GradientStop { position: 0; color: "#2F9BF4" }
                    GradientStop { position: 1; color: "#CDEEFF" }
                }

                Picture { x: 90; y: 450; width: 900; height: width; rotation: -50 * video.played; source: "icons/globe.svg" }
                Picture { x: 700 - 600 * video.played; y: 40; width: 320; height: 190; source: "props/cloud_1.svg" }
                Picture { x: 100 - 420 * video.played; y: 300; width: 300; height: 180; source: "props/cloud_2.svg" }
                Picture { x: 1150 - 420 * video.played; y: 330; width: 340; height: 200; source: "props/cloud_3.svg" }
                Picture {
                    x: 640 * video.played - 20
                    y: 150 - 130 * Math.sin(Math.PI * video.played)
                    width: 420
                    height: 300
                    rotation: 20 * video.played - 12
                    source: "props/plane.svg"
                }
            }
            ProgressBar { id: bar; anchors.horizontalCenter: parent.horizontalCenter; width: 920; maximum: 5; color: Theme.gold }
            Label {
                objectName: "countdown"
                width: parent.width
                style: Theme.button
                text: video.ended ? "Your reward is ready!" : "Reward in " + Math.ceil(bar.maximum - bar.value) + " s"
            }
            Item {
                width: parent.width
                height: collect.height

                Label { anchors.centerIn: parent; visible: !video.ended; style: Theme.note; color: Theme.grey; text: "Closing the video early gives no reward." }
                PillButton { id: collect; objectName: "accept"; anchors.centerIn: parent; visible: video.ended; color: Theme.rewardButton; text: "Collect" }
            }
        }
    }
}
