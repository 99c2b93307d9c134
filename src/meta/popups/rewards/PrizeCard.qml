import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Meta

// A card that presents one prize, with its amount and the button that collects it.
PopupCard {
    id: card

    property alias picture: picture
    property alias source: picture.source
    property alias headline: headline
    property alias headlineText: headline.text
    property alias amount: amount
    property alias collectButton: collect
    property alias cashShower: cashShower
    property alias showersCash: cashShower.visible

    title: "Congratulations!"
    closable: false

    PopupText { id: headline; objectName: "headline"; style: Theme.heading }
    PrizeStage {
        CashShower { id: cashShower; anchors.centerIn: picture; visible: false }
        Picture {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            width: 380
            height: width

            SequentialAnimation on scale {
                running: picture.visible
                NumberAnimation { from: 0; to: 1; duration: 900; easing.type: Easing.OutElastic; easing.period: 0.5 }
                SequentialAnimation {
                    loops: Animation.Infinite
                    NumberAnimation { to: 0.94; duration: 900; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 1; duration: 900; easing.type: Easing.InOutSine }
                }
            }
        }
        Label {
            id: amount
            objectName: "amount"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            width: parent.width - 80
            style: Theme.display
        }
        ConfettiBurst { anchors.centerIn: parent }
    }
    PopupButton { id: collect; objectName: "collect"; text: "Collect" }
}
