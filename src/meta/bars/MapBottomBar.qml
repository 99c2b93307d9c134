import QtQuick
import Quillory.Engine
import Quillory.Meta

Node {
    objectName: "mapBottomBar"
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 184

    BarPlate {}
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        spacing: 40

        BarButton {
            id: earth
            objectName: "earth"
            picture: "icons/globe.svg"
            pictureRotation: listShown.flag ? 360 : 0
            text: "Countries"
            Behavior on pictureRotation { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }

            RoundButton {
                id: closeList
                objectName: "closeCountries"
                x: 146
                y: -24
                width: 84
                visible: false
                scale: listShown.flag ? 1 : 0
                color: Theme.closeButton
                glyph: "glyphs/close.svg"
                glyphScale: 0.44
                Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutBack } }
            }
        }
        BarButton {
            id: piggyBank
            objectName: "piggyBank"
            picture: "icons/piggy_bank.svg"
            text: "Piggy Bank"

            Panel {
                x: 226 - width
                y: -16
                width: Math.max(64, pending.width + 32)
                height: 60
                radius: height
                color: Theme.rewardButton
                borderWidth: 5

                Label { id: pending; objectName: "pendingCoins"; anchors.centerIn: parent; style: Theme.counter; size: 36 }
            }
            Picture { x: 2; y: -14; width: 72; height: width; source: "icons/video.svg" }
        }
        BarButton { id: invite; objectName: "invite"; picture: "icons/invite.svg"; text: "Invite" }
        BarButton { id: offerwall; objectName: "offers"; picture: "icons/offerwall.svg"; text: "Offers" }
    }

    BottomLeftPanelView { earthButton: earth; closeEarthMap: closeList; animator: listShown; Animator { id: listShown } }
    PendingCoinsController {
        view: piggyView

        PendingCoinsView { id: piggyView; pendingCoinsButton: piggyBank; countCoinsText: pending }
    }
    AppRequestController {
        view: inviteView

        AppRequestView { id: inviteView; appRequestButton: invite }
    }
    OfferwallView { button: offerwall }
}
