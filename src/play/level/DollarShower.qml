import QtQuick
import Quillory.Engine

// The celebration between the last word and the win popup. Its pieces exist only while it is shown.
Node {
    id: shower

    anchors.fill: parent
    visible: false

    Loader {
        anchors.fill: parent
        active: shower.visible

        sourceComponent: Item {
            SequentialAnimation on opacity {
                NumberAnimation { from: 0; to: 1; duration: 200 }
                PauseAnimation { duration: 2550 }
                NumberAnimation { to: 0; duration: 240 }
            }

            Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.6 }
            Sunburst { anchors.centerIn: prize; width: 1200 }
            Particles {
                y: -80; width: parent.width
                sources: ["icons/cash.svg"]
                burst: 6; rate: 14; size: 190; direction: -90; spread: 30; speed: 700; gravity: 500; lifeSpan: 2.2; spin: 160
            }
            Particles {
                anchors.centerIn: prize
                sources: ["effects/confetti_1.svg", "effects/confetti_2.svg", "effects/confetti_3.svg", "effects/confetti_4.svg"]
                burst: 40; rate: 14; size: 64; speed: 1400; spread: 170; gravity: 1300; lifeSpan: 1.9; spin: 420
            }
            Picture {
                id: prize
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -160
                width: 580; height: width
                source: "props/cash_stack.svg"

                SequentialAnimation on scale {
                    NumberAnimation { from: 0; to: 1; duration: 480; easing.type: Easing.OutBack; easing.overshoot: 2.2 }
                    SequentialAnimation {
                        loops: 3

                        NumberAnimation { to: 1.06; duration: 400; easing.type: Easing.InOutSine }
                        NumberAnimation { to: 1; duration: 400; easing.type: Easing.InOutSine }
                    }
                }
            }
            Picture {
                anchors { top: prize.bottom; topMargin: -20; horizontalCenter: parent.horizontalCenter }
                width: 960; height: width * 2 / 9
                source: "props/ribbon.svg"

                SequentialAnimation on scale {
                    PropertyAction { value: 0 }
                    PauseAnimation { duration: 220 }
                    NumberAnimation { to: 1; duration: 420; easing.type: Easing.OutBack }
                }

                Label {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -parent.height * 0.09
                    style: Theme.title
                    size: 92
                    outlineColor: Qt.darker(Theme.coral, 1.7)
                    text: "Well done!"
                }
            }
        }
    }
}
