import QtQuick
import Quillory.Engine
import Quillory.Hud
import Quillory.App

PreloaderController {
    objectName: "boot"
    anchors.fill: parent
    view: view

    PreloaderView {
        id: view
        settingsButton: settings
        playButton: guest
        socialButton: social
        continueButton: resume
        loadingScreen: loading
    }
    LogoPreloaderController { animator: logo }

    Backdrop { source: "backdrops/boot.svg" }

    Animator {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.23 - height / 2
        width: 960
        height: 555
        scale: flag ? 1 : 0.6
        Behavior on scale { NumberAnimation { duration: 900; easing.type: Easing.OutElastic; easing.period: 0.55 } }

        Picture { anchors.fill: parent; source: "brand/logo.svg" }
        Particles { anchors.fill: parent; sources: ["effects/sparkle.svg"]; burst: 14; size: 70; speed: 120; lifeSpan: 1.4 }
    }

    Item {
        anchors.fill: parent
        opacity: loading.visible ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 250 } }

        RoundButton {
            id: settings
            objectName: "settings"
            anchors { top: parent.top; right: parent.right; margins: Theme.margin }
            glyph: "glyphs/settings.svg"
        }
        Column {
            anchors { bottom: parent.bottom; bottomMargin: 170; horizontalCenter: parent.horizontalCenter }
            spacing: 36

            Label { anchors.horizontalCenter: parent.horizontalCenter; style: Theme.caption; size: 52; text: "Spell your way around the world" }
            PillButton {
                id: resume
                objectName: "continue"
                visible: false
                width: 780
                height: 168
                color: Theme.rewardButton
                glyph: "glyphs/map.svg"
                text: "To the map"
            }
            PillButton { id: guest; objectName: "guest"; width: 780; height: 168; glyph: "glyphs/play.svg"; text: "Play as guest" }
            PillButton {
                id: social
                objectName: "social"
                width: 780
                height: 168
                color: Theme.plainButton
                glyph: "glyphs/person.svg"
                text: "Social login"
            }
        }
    }

    LoadingScreenView {
        id: loading
        objectName: "loading"
        anchors.fill: parent
        slider: bar

        Blocker { anchors.fill: parent }
        Label { anchors { bottom: bar.top; bottomMargin: 20; horizontalCenter: parent.horizontalCenter } style: Theme.title; size: 60; text: "Loading…" }
        ProgressBar {
            id: bar
            anchors { bottom: parent.bottom; bottomMargin: 280; horizontalCenter: parent.horizontalCenter }
            visible: false
            width: 780
            height: 68
            color: Theme.gold
        }
    }
}
