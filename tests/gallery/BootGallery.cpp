/*
 * Starts the game, stops at a handful of early screens and saves a picture of each. The first test
 * walks one game from its boot screen to its settings and then to a login that is held open; the
 * second shows small popups one after another over the boot screen. Neither test makes an
 * assertion of its own, so the pictures are the result.
 */
#include <gtest/gtest.h>

#include "core/popups/PopupClosePanel.h"
#include "core/popups/models/LoginModels.h"
#include "core/popups/models/NoticeModels.h"
#include "support/game/GameDriver.h"

namespace {

using core::PopupNames;

TEST(Gallery, Boot) {
    test::GameDriver game;
    game.Launch();
    game.Wait(2s);
    game.SavePicture("boot");

    game.Tap("boot/settings");
    game.Tap("music/switch");
    game.Wait(1s);
    game.SavePicture("boot_settings");
    game.PressBack();

    game.LogInAsGuest();
    // The hold has to be in place before the restart, so that the login of the new run is still
    // unanswered when the loading picture is taken 0.6 s later.
    game.Backend().Hold(test::rpc::kLogin);
    game.Restart();
    game.Wait(0.6s);
    game.SavePicture("boot_loading");
}

TEST(Gallery, SmallPopups) {
    const auto question = std::make_shared<core::YesNoAlertPopupModel>();
    question->titleText =
        "If you close this out, you won't be able to play this Scratch Card later. Would you like to continue?";
    const std::tuple<const char*, PopupNames, std::shared_ptr<core::BasePopupModel>> popups[] = {
        {"merge", PopupNames::MERGE_CURRENT_PROGRESS,
         std::make_shared<core::MergeCurrentProgressModel>(nullptr, nullptr)},
        {"login_request", PopupNames::ASK_FOR_FB_LOGIN_POPUP_DEPRECATED,
         std::make_shared<core::AskForFBLoginPopupModel>()},
        {"notice", PopupNames::LEVEL_LOCKED_POUP,
         std::make_shared<core::LevelLockedPopupModel>("Please complete previous levels.")},
        {"question", PopupNames::YES_NO_ALERT_POPUP, question},
        {"waiting", PopupNames::WAITING_POUP, std::make_shared<core::WaitingPopupModel>()},
        {"block_screen", PopupNames::BLOCK_SCREEN_POPUP, std::make_shared<core::BlockScreenPopupModel>()},
    };
    test::GameDriver game;
    game.Launch();
    game.Wait(2s);
    for (const auto& [picture, name, model] : popups) {
        game.ShowPopup(name, model);
        game.SavePicture(picture);
        // All the popups share one game, so each is hidden under the name it was shown by; left
        // open, it would still be there in the next picture.
        game.Service<core::PopupManager>().HidePopup(name);
    }
}

}  // namespace
