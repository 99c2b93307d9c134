/*
 * Fills the rows of the offer list and creates them from the sheet's QML template.
 */
#include "platform/simulated/sheets/OffersSheet.h"

#include "engine/scene/Templates.h"

namespace platform {

void OfferRow::Init(const Offer& offer, bool isOpen, engine::Action onComplete) {
    setObjectName(QString::fromStdString(offer.id));
    _icon->SetSource(offer.icon);
    _title->SetText(offer.title);
    _button->SetText("+" + std::to_string(offer.reward));
    _button->SetInteractable(isOpen);
    _button->OnClick(Life(), [this, onComplete = std::move(onComplete)] {
        // Disabled before the callback, so a second tap cannot complete the offer again.
        _button->SetInteractable(false);
        onComplete();
    });
}

OfferRow& OffersSheet::AddRow() {
    // The cast throws if the template's root is not an OfferRow.
    return dynamic_cast<OfferRow&>(engine::Templates::Create(*_row, *_list));
}

}  // namespace platform
