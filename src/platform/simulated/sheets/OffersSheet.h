/*
 * Declares an offer, the row that shows it and the sheet that holds the rows. A caller adds a row
 * to the sheet first and then fills it with Init, which ties the offer's completion to the row's
 * button.
 */
#pragma once

#include <QQmlComponent>

#include "engine/widgets/Picture.h"
#include "platform/simulated/sheets/ServiceSheet.h"

namespace platform {

struct Offer {
    std::string id;
    std::string title;
    std::string icon;
    int reward = 0;
};

class OfferRow : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Picture* icon MEMBER _icon REQUIRED)
    Q_PROPERTY(engine::Label* title MEMBER _title REQUIRED)
    Q_PROPERTY(engine::Button* button MEMBER _button REQUIRED)

public:
    using Node::Node;

    // With isOpen false the offer is shown but cannot be tapped. onComplete runs on the tap, after
    // the button is disabled.
    void Init(const Offer& offer, bool isOpen, engine::Action onComplete);

private:
    // Null until QML sets the required properties, so Init must not run earlier.
    engine::Picture* _icon = nullptr;
    engine::Label* _title = nullptr;
    engine::Button* _button = nullptr;
};

// The offerwall's list of offers, and its balance.
class OffersSheet : public platform::ServiceSheet {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* balance MEMBER _balance REQUIRED)
    Q_PROPERTY(QQuickItem* list MEMBER _list REQUIRED)
    Q_PROPERTY(QQmlComponent* row MEMBER _row REQUIRED)

public:
    using ServiceSheet::ServiceSheet;

    void SetBalance(int balance) { _balance->SetText(std::to_string(balance)); }
    OfferRow& AddRow();

private:
    engine::Label* _balance = nullptr;
    QQuickItem* _list = nullptr;
    QQmlComponent* _row = nullptr;
};

}  // namespace platform
