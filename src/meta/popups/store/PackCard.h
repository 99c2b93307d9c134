/*
 * Turns a pack name written in QML into the catalogue's data for it, which PackShop fills in
 * through Describe when it awakes and reads back as a product id when the button is clicked.
 */
#pragma once

#include "engine/Engine.h"
#include "meta/popups/store/StoreCatalogue.h"

namespace meta {

// One pack on a shelf. Its QML names the pack, and shows what the catalogue says of it.
class PackCard : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pack MEMBER _name NOTIFY described REQUIRED)
    Q_PROPERTY(engine::Button* button MEMBER _button NOTIFY buttonChanged REQUIRED)
    Q_PROPERTY(QString price READ Price NOTIFY described)
    Q_PROPERTY(int coins READ Coins NOTIFY described)
    Q_PROPERTY(int hearts READ Hearts NOTIFY described)
    Q_PROPERTY(int lightBulbs READ LightBulbs NOTIFY described)
    Q_PROPERTY(int targets READ Targets NOTIFY described)
    Q_PROPERTY(int wands READ Wands NOTIFY described)
    Q_PROPERTY(bool removesAds READ RemovesAds NOTIFY described)

public:
    // Named throws for an unknown name, in which case the card keeps its former pack and no signal
    // goes out.
    void Describe(const StoreCatalogue& catalogue) {
        _pack = catalogue.Named(_name.toStdString());
        Q_EMIT described();
    }

    // Empty until Describe has run, because the pack starts out blank.
    const std::string& ProductId() const { return _pack.productId; }
    engine::Button& BuyButton() const { return *_button; }

Q_SIGNALS:
    void described();
    void buttonChanged();

private:
    QString Price() const { return QString::fromStdString(_pack.price); }
    int Coins() const { return _pack.coins; }
    int Hearts() const { return _pack.hearts; }
    int LightBulbs() const { return _pack.lightBulbs; }
    int Targets() const { return _pack.targets; }
    int Wands() const { return _pack.wands; }
    bool RemovesAds() const { return _pack.removesAds; }

    QString _name;
    engine::Button* _button = nullptr;
    // A copy, since the catalogue that PackShop describes the cards from is a local that ends with
    // its Awake.
    StorePack _pack;
};

}  // namespace meta
