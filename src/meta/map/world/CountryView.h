/*
 * Declares the face of a country's card and the gradient behind it. CountryController drives it:
 * Init fills the card, OpenCountry makes room for the levels, and the other calls add the tutorial
 * message or replay the animations. The widgets come from QML as required properties, and the
 * state that the look depends on goes back to QML through properties with a shared signal.
 */
#pragma once

#include <QQmlListProperty>

#include "core/map/CountryModel.h"
#include "core/popups/PopupManager.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "meta/map/world/TravelMark.h"

namespace meta {

// The background of a card, from its upper edge to its lower one.
class GradientColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor top MEMBER top)
    Q_PROPERTY(QColor bottom MEMBER bottom)

public:
    QColor top = Qt::white;
    QColor bottom = Qt::white;
};

// The face of a country's card.
class CountryView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    // The part that grows to make room for the levels.
    Q_PROPERTY(engine::Node* rectExpandItem MEMBER _rectExpandItem REQUIRED)
    Q_PROPERTY(double heightExpand MEMBER heightExpand CONSTANT)
    Q_PROPERTY(engine::Picture* flagIcon MEMBER _flagIcon REQUIRED)
    Q_PROPERTY(engine::Label* countryNameText MEMBER _countryNameText REQUIRED)
    Q_PROPERTY(engine::Label* countryLevelsText MEMBER _countryLevelsText REQUIRED)
    Q_PROPERTY(meta::TravelMark* mark MEMBER _mark REQUIRED)
    Q_PROPERTY(engine::Label* cashOutText MEMBER _cashOutText REQUIRED)
    Q_PROPERTY(engine::Button* infoButton MEMBER _infoButton REQUIRED)
    Q_PROPERTY(QQmlListProperty<engine::Node> animations READ Animations)

    // What the look follows.
    Q_PROPERTY(QColor topColor MEMBER _topColor NOTIFY changed)
    Q_PROPERTY(QColor bottomColor MEMBER _bottomColor NOTIFY changed)
    Q_PROPERTY(bool hasCashOut MEMBER _hasCashOut NOTIFY changed)
    Q_PROPERTY(bool hasTutorialMessage MEMBER _hasTutorialMessage NOTIFY changed)

public:
    static constexpr engine::Seconds animTime{0.2};
    // The height that OpenCountry gives rectExpandItem at the end of its growth from 0. QML can
    // read the same figure, so it need not be repeated there.
    static constexpr double heightExpand = 354;

    // The view keeps no reference of its own to the model or the gradient, so later changes to
    // them do not reach the card without another call.
    void Init(const core::countries::CountryModel& countryModel, const GradientColors& gradient, int maxPlayerLevel);
    void OpenCountry();
    void OpenTutorialMessage();
    void PlayAnimation();

Q_SIGNALS:
    // Shared by both colours and both flags: one emission makes QML read all four again, so it can
    // follow several assignments.
    void changed();

private:
    // Built on the member list itself, so that the nodes declared in QML are added straight to
    // _animations.
    QQmlListProperty<engine::Node> Animations() { return {this, &_animations}; }
    // Also attaches the info button's click handler, so on a card without a cash-out that button
    // does nothing.
    void ShowCashOut(double winAmount);

    engine::Node* _rectExpandItem = nullptr;
    engine::Picture* _flagIcon = nullptr;
    engine::Label* _countryNameText = nullptr;
    engine::Label* _countryLevelsText = nullptr;
    TravelMark* _mark = nullptr;
    engine::Label* _cashOutText = nullptr;
    engine::Button* _infoButton = nullptr;
    QList<engine::Node*> _animations;
    QColor _topColor = Qt::white;
    QColor _bottomColor = Qt::white;
    // Once set, neither this flag nor the one for the tutorial message is cleared again by the
    // view.
    bool _hasCashOut = false;
    bool _hasTutorialMessage = false;
    engine::Injected<core::PopupManager> _popupManager{this};
};

}  // namespace meta
