import QtQuick
import Quillory.Engine
import Quillory.Hud

// The look of every counter: an icon, and a number on a glass pill. What is put inside it lies on the icon.
CounterView {
    id: view

    default property alias iconItems: socket.data
    property alias name: button.objectName
    property alias icon: picture.source
    property alias iconScale: picture.scale
    property alias riseColor: rise.textColor
    // For a counter that opens a shop.
    property bool plus: false
    // What bounces when a prize lands.
    readonly property Node badge: badge

    anchors.fill: parent
    button: button
    flyTextCounter: flyText

    data: [
        IconButton {
            id: button
            anchors.fill: parent

            Panel {
                id: glass
                anchors { fill: parent; leftMargin: 24; topMargin: 9; bottomMargin: 9 }
                radius: height / 2
                color: Theme.glass
                borderWidth: 3
                borderColor: "#66FFFFFF"
            }
            Label {
                id: number
                anchors { left: badge.right; right: glass.right; verticalCenter: glass.verticalCenter }
                anchors { leftMargin: 2; rightMargin: shop.visible && !shop.small ? 64 : 18 }
                // The rise takes the number's place while it is there, so that it covers nothing around the pill.
                opacity: amount.visible ? 1 - amount.opacity : 1
                style: Theme.counter
                size: 42
                text: button.text
            }
            Node {
                id: badge
                width: parent.height - 4; height: width
                anchors.verticalCenter: parent.verticalCenter

                Picture { id: picture; anchors.fill: parent; resolution: 1.3 }
            }
            // Where the pill is short, the plus moves onto the icon and leaves the room to the number.
            Panel {
                id: shop

                readonly property bool small: view.width < 260

                visible: view.plus
                x: small ? badge.width - width + 2 : view.width - width - 8
                y: small ? view.height - height : (view.height - height) / 2
                width: small ? 40 : 54; height: width
                radius: width
                color: Theme.green
                borderWidth: 3
                gloss: Theme.buttonGloss

                Picture { anchors.centerIn: parent; width: parent.width * 0.6; height: width; source: "glyphs/plus.svg" }
            }
        },
        Item { id: socket; width: badge.width; height: view.height },
        FlyTextCounterController {
            id: flyText
            view: rise
            x: number.x + number.width / 2
            y: number.y + number.height / 2

            FlyTextCounterView {
                id: rise
                counterText: amount
                offsetStartPosition: -40
                duration: 1.4
                curve.type: Easing.OutCubic

                Label { id: amount; objectName: view.name + "Rise"; visible: false; anchors.centerIn: parent; style: Theme.caption; size: 46 }
            }
        }
    ]
}
