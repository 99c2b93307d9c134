import QtQuick
import Quillory.Engine
import Quillory.Core
import Quillory.Meta

PopupCard {
    property alias view: view
    property alias picture: picture.source
    property alias terms: terms.text

    spacing: 30

    ChoosePaymentMethodPopupView { id: view; balanceText: plate.label; cashText: terms; paypalButton: paypal; amazonButton: amazon }
    PopupPicture { id: picture }
    PayoutPlate { id: plate }
    PopupText { id: terms; objectName: "terms"; size: 44 }
    PopupText { style: Theme.note; text: "How would you like to be paid?" }
    PopupButton { id: paypal; objectName: "paypal"; color: Theme.blue; text: "PayPal" }
    PopupButton { id: amazon; objectName: "amazon"; color: Theme.orange; text: "Amazon" }
}
