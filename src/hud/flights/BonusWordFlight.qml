import QtQuick
import Quillory.Hud

// Flies each word given to ListenBonusWord into the bonus-words button. Centre it on that button and name the button's
// picture, which blinks. The word pops up in the middle of the screen, or at `startPoint`:
//     BonusWordFlight { anchors.centerIn: button; image: buttonPicture; startPoint: aboveTheWheel }
BonusWordAnimationController {
    item: FlyingWord {}
    catcher: image
    sparks: sparks
    durationBlink: 0.4
    animationRiseBlinke.type: Easing.OutQuad
    animationFallBlink.type: Easing.InQuad

    LandingSparks { id: sparks }
}
