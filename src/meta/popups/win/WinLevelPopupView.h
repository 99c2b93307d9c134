/*
 * Declares the part of the win popup that holds its texts, progress bar and buttons, while the
 * reactions to taps come from outside through the model. Init has to come first, because the click
 * methods dereference the model it stores. After that WinPopupExits hides the next button or the
 * whole view, and the back key asks AreWaysOnOpen before it leads to the map.
 */
#pragma once

#include "core/player/PlayerController.h"
#include "core/popups/BasePopupController.h"
#include "core/popups/models/WinModels.h"
#include "meta/popups/win/WinRules.h"

namespace meta {

// The win popup's texts, progress bar and buttons.
class WinLevelPopupView : public core::BasePopupView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* doubleRewardButon MEMBER _doubleRewardButon REQUIRED)
    Q_PROPERTY(engine::Button* claimRewardButon MEMBER _claimRewardButon REQUIRED)
    Q_PROPERTY(engine::Button* soloClaimRewardButton MEMBER _soloClaimRewardButton REQUIRED)
    Q_PROPERTY(engine::Button* ernMoreGP MEMBER _ernMoreGP REQUIRED)
    Q_PROPERTY(engine::Button* closeToMapButton MEMBER _closeToMapButton REQUIRED)
    Q_PROPERTY(engine::Button* nextLevelButton MEMBER _nextLevelButton REQUIRED)
    Q_PROPERTY(engine::Label* rewardText MEMBER _rewardText REQUIRED)
    Q_PROPERTY(engine::Label* titleText MEMBER _titleText REQUIRED)
    Q_PROPERTY(engine::Label* steps MEMBER _steps REQUIRED)
    Q_PROPERTY(engine::Slider* progressbarImg MEMBER _progressbarImg REQUIRED)
    Q_PROPERTY(QStringList randomTitleWords MEMBER _randomTitleWords)

public:
    void Init(std::shared_ptr<core::WinLevelPopupModel> model);
    std::string GetRandomTitle() const;
    void OnChangeCoinsReward(int value);
    void OnClickCloseToMapButton();

    void HideAllButtons();
    void ShowOnlyNextLevelButton();
    void ActiveNextLevelButton(bool active) { _nextLevelButton->SetActive(active); }
    void HideErnGp() { _ernMoreGP->SetActive(false); }
    // The next and map buttons, and the back key, take taps only while the ways on are open.
    void OpenWaysOn(bool open);
    // The back key has no button that could be disabled, so the controller asks here before it
    // treats the key as a tap on the map button.
    bool AreWaysOnOpen() const { return _waysOnOpen; }
    void ShowErnGp() { _ernMoreGP->SetActive(true); }
    void Hide();

private:
    void BindButtons();
    void ShowProgress();
    // Sets all five buttons that have a flag, so one whose flag is false is hidden even if it was
    // showing.
    void ShowButtons(const WinButtons& buttons);
    void OnClickNextLevelButton();

    engine::Injected<core::PlayerController> _playerController{this};
    // QML sets the widgets through the REQUIRED properties, and the view uses them without null
    // checks.
    engine::Button* _doubleRewardButon = nullptr;
    engine::Button* _claimRewardButon = nullptr;
    engine::Button* _soloClaimRewardButton = nullptr;
    engine::Button* _ernMoreGP = nullptr;
    engine::Button* _closeToMapButton = nullptr;
    engine::Button* _nextLevelButton = nullptr;
    engine::Label* _rewardText = nullptr;
    engine::Label* _titleText = nullptr;
    engine::Label* _steps = nullptr;
    engine::Slider* _progressbarImg = nullptr;
    // Optional in QML: with an empty list the title falls back to a fixed word.
    QStringList _randomTitleWords;
    std::shared_ptr<core::WinLevelPopupModel> _model;
    bool _waysOnOpen = true;
};

}  // namespace meta
