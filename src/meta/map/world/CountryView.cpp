/*
 * Fills in a country's card and plays its changes. Labels and pictures are written directly, while
 * colours and flags are kept in members that QML reads again on changed(). The cash-out line and
 * its info button are set up only for a country that has a cash-out.
 */
#include "meta/map/world/CountryView.h"

#include "meta/popups/map_info/InfoGlobalMapController.h"

namespace meta {

void CountryView::Init(const core::countries::CountryModel& countryModel, const GradientColors& gradient,
                       int maxPlayerLevel) {
    const core::CountryData& country = countryModel.CountryData;
    _topColor = gradient.top;
    _bottomColor = gradient.bottom;
    _flagIcon->SetSprite(country.FlagIcon);
    _countryNameText->SetText(country.CountryName);
    _countryLevelsText->SetText(fmt::format("Levels {}-{}", country.StartLevel, country.FinishLevel));
    _mark->Place(country.StartLevel, country.FinishLevel, maxPlayerLevel);
    if (countryModel.HasCashOut) {
        ShowCashOut(countryModel.WinAmount);
    }
    // Emitted last, so that QML reads the colours and the cash-out flag in their final state.
    Q_EMIT changed();
}

void CountryView::ShowCashOut(double winAmount) {
    _hasCashOut = true;
    // Up to seven significant digits, without trailing zeros: 2.50 is shown as 2.5 and 1000 as
    // 1000.
    _cashOutText->SetMarkup(fmt::format("<sprite=1> {:.7g} Cash out Guaranteed", winAmount));
    _infoButton->OnClick(Life(), [this] {
        _popupManager->ShowPopup(core::PopupNames::INFO_GLOBAL_MAP, std::make_shared<InfoGlobalMapModel>());
    });
}

void CountryView::OpenCountry() {
    // Each call starts again from 0, so an open card would collapse and regrow; CountryController
    // therefore calls it once.
    engine::Tween::Value(Life(), 0, heightExpand, animTime,
                         [this](double height) { _rectExpandItem->setHeight(height); });
}

void CountryView::OpenTutorialMessage() {
    _hasTutorialMessage = true;
    Q_EMIT changed();
}

void CountryView::PlayAnimation() {
    // Each plays from its beginning when it is switched on.
    for (engine::Node* animation : std::as_const(_animations)) {
        // Switched off first, because switching on a node that is already on would not restart it.
        animation->SetActive(false);
        animation->SetActive(true);
    }
}

}  // namespace meta
