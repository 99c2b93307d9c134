/*
 * Fills a bar with the player's progress through the current country. Start builds the model from
 * the count of open levels before the view reads it; the view then sets the starting fill and
 * animates to the final one.
 */
#include "meta/path_map/MapProgressBarController.h"

#include "meta/path_map/OpenLevels.h"

namespace meta {
namespace {

constexpr engine::Seconds kFillDuration{2};

}  // namespace

double MapProgressBarModel::StartFill() const {
    // The remainder is taken before the subtraction: 1 % max is 1, or 0 if max is 1. Step 3 of 5
    // starts at 0.4 and fills to 0.6; step 1 of 1 starts at 1.
    return std::max(0.0, static_cast<double>(currentProgressSteps - 1 % maxProgressSteps) / maxProgressSteps);
}

void MapProgressBarView::Init(const MapProgressBarModel& model) const {
    _progressbarImg->SetFillAmount(model.StartFill());
    _steps->SetText(fmt::format("{} {}/{}", model.countryName, model.currentProgressSteps, model.maxProgressSteps));
    _flagIcon->SetSprite(model.flagIcon);
    Animate(*_progressbarImg).Fill(model.Fill(), kFillDuration);
}

void MapProgressBarController::Start() {
    SetProgressData();
    _view->Init(_model);
}

void MapProgressBarController::SetProgressData() {
    // Whoever has completed the whole map stays in its last country.
    const int level = std::min(OpenLevelsCount(*_finishedGame), FlagSettings->CountryMap.back().FinishLevel);
    const core::CountryData& country = FlagSettings->GetCountryDataFromLevel(level);
    _model = {.maxProgressSteps = country.AmountOfLevelsInCountry(),
              .currentProgressSteps = country.CurrentStepProgressInCountry(level),
              .flagIcon = country.FlagIcon,
              .countryName = country.CountryName};
}

}  // namespace meta
