/*
 * Checks how popups are queued, stacked, replaced and dismissed, along with the short notices and
 * the waiting spinner. Most cases use the running game's own popup manager; the two about
 * preloading build a separate one, so that requests can be made before its preload starts. Button
 * presses are recorded as text in a shared list, which shows which model answered and how often.
 * Showing through the driver is used where the popup must be up before the next step, and through
 * the manager where timing matters.
 */
#include <gmock/gmock.h>

#include "core/popups/WaitingCover.h"
#include "core/popups/models/LoginModels.h"
#include "core/popups/models/NoticeModels.h"
#include "support/game/GameDriver.h"

namespace core {
namespace {

using enum PopupNames;
using testing::ElementsAre;

struct Popups : testing::Test {
    Popups() { game.Launch(); }

    std::shared_ptr<YesNoAlertPopupModel> Question(std::string text) {
        auto model = std::make_shared<YesNoAlertPopupModel>();
        // The text is copied into both callbacks before it is moved into the title below; moving
        // it first would leave the answers without their names.
        model->yesButtonCallback = [this, text] { answers.push_back("yes " + text); };
        model->noButtonCallback = [this, text] { answers.push_back("no " + text); };
        model->titleText = std::move(text);
        return model;
    }

    static auto Merge() { return std::make_shared<MergeCurrentProgressModel>(nullptr, nullptr); }
    PopupManager& Manager() const { return game.Service<PopupManager>(); }

    test::GameDriver game;
    std::vector<std::string> answers;
};

TEST_F(Popups, RequestsMadeDuringThePreloadAreReplayedInOrderEvenIfATemplateIsBroken) {
    game.TolerateInLog("Nowhere.qml");
    // WIN_POPUP points to a file that does not exist, and SCRATCH_POPUP is to be preloaded without
    // having a template at all. Neither may keep the question from opening.
    PopupManager manager({{WIN_POPUP, "Meta/Nowhere"}, {YES_NO_ALERT_POPUP, "Meta/YesNoAlertPopup"}},
                         {WIN_POPUP, SCRATCH_POPUP, YES_NO_ALERT_POPUP},
                         game.Service<engine::SceneManager>().SceneServices());
    std::vector<float> progress;
    manager.PreloadedPopupsProgress().SubscribeToChanges(manager.Life(),
                                                         [&](auto step) { progress.push_back(step.loaded); });

    // The call counts as done at once, although the popup opens only after the preload; a caller
    // that waits for it is not held up.
    EXPECT_TRUE(manager.ShowPopup(YES_NO_ALERT_POPUP, Question("first")).IsDone());
    manager.ShowPopup(YES_NO_ALERT_POPUP, Question("second"));
    EXPECT_FALSE(manager.IsOpen(YES_NO_ALERT_POPUP));
    manager.PreloadPopups();
    game.Wait(1s);

    EXPECT_THAT(progress, ElementsAre(0, 1, 2));
    // Both requests are replayed on one popup, so the later model is the one on view.
    EXPECT_EQ(game.Text("question/text"), "second");
}

TEST_F(Popups, AHideDuringThePreloadWithdrawsTheShowThatWaitsForIt) {
    PopupManager manager({{YES_NO_ALERT_POPUP, "Meta/YesNoAlertPopup"}}, {YES_NO_ALERT_POPUP},
                         game.Service<engine::SceneManager>().SceneServices());
    manager.ShowPopup(YES_NO_ALERT_POPUP, Question("withdrawn"));
    manager.HidePopup(YES_NO_ALERT_POPUP);
    manager.PreloadPopups();
    game.Wait(1s);

    EXPECT_FALSE(manager.IsOpen(YES_NO_ALERT_POPUP));
    EXPECT_FALSE(game.IsShown("question"));
}

TEST_F(Popups, TwoRequestsDuringALoadMakeOnePopupAndAHideTakesThemBack) {
    Manager().ShowPopup(MERGE_CURRENT_PROGRESS, Merge());
    Manager().ShowPopup(MERGE_CURRENT_PROGRESS, Merge());
    Manager().ShowPopup(PRELOADER_SETTINGS_POPUP, std::make_shared<PreloaderSettingsPopupModel>());
    // The hide arrives before the popup has been loaded, so there is nothing on screen to close
    // yet: it must cancel the pending show.
    Manager().HidePopup(PRELOADER_SETTINGS_POPUP);
    game.Wait(1s);

    EXPECT_EQ(game.FindAll("merge").size(), 1);
    EXPECT_FALSE(game.IsShown("bootSettings"));
}

TEST_F(Popups, TheLastShownTakesTheTapsAndTheBackKey) {
    game.ShowPopup(MERGE_CURRENT_PROGRESS, Merge());
    game.ShowPopup(YES_NO_ALERT_POPUP, Question("a"));
    EXPECT_FALSE(game.CanTap("merge/yes") || game.CanTap("boot/guest"));

    game.PressBack();
    // The back key counts as a "no" to the topmost popup and leaves the one below open.
    EXPECT_THAT(answers, ElementsAre("no a"));
    EXPECT_TRUE(game.IsOpen(MERGE_CURRENT_PROGRESS));

    Manager().ShowPopup(YES_NO_ALERT_POPUP, Question("b"), true);
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("merge"));
}

TEST_F(Popups, OfStackedPopupsOnlyTheTopmostIsSeenWhicheverCameLast) {
    game.ShowPopup(MERGE_CURRENT_PROGRESS, Merge());
    game.ShowPopup(YES_NO_ALERT_POPUP, Question("a"));
    EXPECT_FALSE(game.IsShown("merge/yes"));
    EXPECT_TRUE(game.IsShown("question/yes"));

    // Showing an open popup again brings it to the top, and the question is hidden though not
    // closed: it can be tapped again once this one goes.
    game.ShowPopup(MERGE_CURRENT_PROGRESS, Merge());
    EXPECT_TRUE(game.IsShown("merge/yes"));
    EXPECT_FALSE(game.IsShown("question/yes"));

    Manager().HidePopup(MERGE_CURRENT_PROGRESS);
    game.Wait(1s);
    EXPECT_TRUE(game.CanTap("question/yes"));
}

TEST_F(Popups, OneShownAgainDuringItsExitStaysAndAnswersOnlyItsNewModelOnce) {
    game.ShowPopup(YES_NO_ALERT_POPUP, Question("old"));
    Manager().HidePopup(YES_NO_ALERT_POPUP);
    // Short enough for the exit to be still running when the new request arrives.
    game.Wait(0.05s);
    game.ShowPopup(YES_NO_ALERT_POPUP, Question("new"));

    // The place is taken before the first tap, so the second lands on the same spot even while the
    // popup is leaving.
    const engine::Vec2 yes = game.Find("question/yes").WorldPosition();
    game.TapAt(yes);
    game.TapAt(yes);

    EXPECT_THAT(answers, ElementsAre("yes new"));
}

// Most name themselves; the flight and the congratulations keep the words they have always had.
TEST_F(Popups, AModelOfTheWrongTypeOpensNothing) {
    game.TolerateInLog("Wrong type of model");
    game.TolerateInLog("is don't downcast to");
    for (const auto& [popup, object, error] :
         {std::tuple(YES_NO_ALERT_POPUP, "question", "[YES_NO_ALERT_POPUP] Wrong type of model"),
          {PLANE_FLY_POUP, "flight", "[PlaneFlyPopupController] Model baseModel is don't downcast to PlaneFlyModel"},
          {CONGRATULATION_POPUP, "congratulation",
           "[CongratulationPopupController] Model baseModel is don't downcast to AnimationPopupModel"},
          {LEVEL_CONGRATULATION_GIFT, "gift",
           "[CongratulationPopupController] Model baseModel is don't downcast to AnimationPopupModel"}}) {
        SCOPED_TRACE(object);
        // The merge model fits none of the four popups, so each has to refuse it, log its error
        // and stay closed.
        game.ShowPopup(popup, Merge());
        EXPECT_FALSE(game.IsShown(object) || game.IsOpen(popup));
        EXPECT_TRUE(game.Log().Has(error));
    }
}

// Which popups have a body that grows is the look's affair: without one, a popup comes and goes with its vignette.
TEST_F(Popups, OneWithoutABodyToGrowStillComesAndGoes) {
    game.ShowPopup(YES_NO_ALERT_POPUP, Question("first"));
    // The setter returns true only for a declared property. Were the name wrong, the popup would
    // keep its body and the case would prove nothing.
    ASSERT_TRUE(game.Find("question").setProperty("transformPopup", QVariant::fromValue<engine::Node*>(nullptr)));
    Manager().HidePopup(YES_NO_ALERT_POPUP);
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("question"));

    game.ShowPopup(YES_NO_ALERT_POPUP, Question("second"));
    EXPECT_TRUE(game.IsShown("question/text"));
    game.Tap("question/yes");
    game.Wait(1s);
    EXPECT_FALSE(game.IsShown("question"));
    EXPECT_THAT(answers, ElementsAre("yes second"));
}

TEST_F(Popups, EachNoticeGetsItsFullTime) {
    Manager().ShowNotice("Hearts Full");
    game.Wait(1s);
    Manager().ShowNotice("<color=#FF0000>plain</color>");
    // By now 2.4 s have passed since the first notice but 1.4 s since the second. The first one's
    // time must not cut the second short, which then goes before 2.1 s are over. Its markup is
    // kept as written.
    game.Wait(1.4s);
    EXPECT_EQ(game.Text("notice"), "<color=#FF0000>plain</color>");

    game.Wait(0.7s);
    EXPECT_FALSE(game.IsShown("notice"));
}

TEST_F(Popups, TheSpinnerStaysWhileAnybodyWaitsAndGivesUpOnlyOnAnswers) {
    auto& cover = game.Service<WaitingCover>();
    int gaveUp = 0;
    // Held in an optional so that it can be destroyed early: a wait that is dropped must neither
    // keep the spinner nor call its action.
    std::optional<Waiting> dropped = cover.ForAnswer([&] { ++gaveUp; });
    const Waiting unanswered = cover.ForAnswer([&] { ++gaveUp; });
    const Waiting sheet = cover.ForPlayer();

    dropped.reset();
    game.Wait(16s);
    // Only the unanswered wait gives up. The one for the player has no time limit here, and it
    // alone keeps the spinner up once the other has ended.
    EXPECT_EQ(gaveUp, 1);
    unanswered.End();
    EXPECT_TRUE(game.IsShown("waiting"));

    sheet.End();
    EXPECT_FALSE(game.IsShown("waiting"));
}

}  // namespace
}  // namespace core
