/*
 * Logs players in and keeps their tutorial step. A login with one identity opens the account
 * behind it; one with both a device and a social token merges the two accounts first. Either way
 * visit.account and visit.books are set by then, and the session and the profile are made from
 * them.
 */
#include <algorithm>

#include "backend/calls/Routes.h"
#include "protocol/auth.pb.h"

namespace backend {
namespace {

constexpr int kKeepSocialProgress = 1;
constexpr int kKeepGuestProgress = 2;
constexpr std::chrono::minutes kJustOpened{2};

// The game merges a social account that was opened this minute without asking the player, in that
// account's favour. It has no progress to keep, and the guest's must not be lost to it.
bool IsBrandNew(const Visit& visit, const Books& books) {
    // The creation time is passed in so that it cannot cause a difference itself. An account
    // opened 90 seconds ago is brand new if nothing else in its books has changed, but not once a
    // level is completed.
    return visit.now - books.created < kJustOpened && books == visit.NewBooks(books.created);
}

// Afterwards the device and the social login lead to the same account, which is opened.
void Merge(Visit& visit, const Identity& device, const Identity& social, int main) {
    Require(main == kKeepSocialProgress || main == kKeepGuestProgress, Status::InvalidArgument,
            "A merge must say whose progress to keep.");
    const int socialAccount = visit.AccountOf(social);
    // The device is only looked up, not given an account. If it has none, both numbers are the
    // same and there is nothing to choose between.
    const int guestAccount = visit.ledger.FindAccount(device).value_or(socialAccount);
    const Books socialBooks = visit.ledger.Load(socialAccount);
    // Both accounts are read before any identity moves, because a purchase that removed the ads
    // counts whichever account is kept.
    const bool boughtNoAds = socialBooks.adsDisabled || visit.ledger.Load(guestAccount).adsDisabled;
    // The condition is (guest chosen or social account brand new). So main = 1 with an untouched
    // social account opened a minute ago still keeps the guest's progress.
    const int kept = main == kKeepGuestProgress || IsBrandNew(visit, socialBooks) ? guestAccount : socialAccount;

    visit.ledger.MoveIdentities(socialAccount, kept);
    visit.ledger.Link(device, kept);
    visit.Open(kept);
    // This has to follow Open, which makes visit.books the books of the kept account.
    visit.books.adsDisabled = boughtNoAds;
}

auth::Profile ProfileOf(const Visit& visit) {
    const Books& books = visit.books;
    auto profile = visit.BalancesAs<auth::Profile>();
    profile.set_id(visit.account);
    profile.set_createdate(books.created.time_since_epoch().count());
    profile.set_lastactivedate(visit.now.time_since_epoch().count());
    profile.set_crosswordlevel(books.levelsCompleted);
    profile.set_dailyrewardlevel(books.rewardDaysCollected);
    profile.set_availabledailyscratchcards(visit.CardsLeftToday());
    profile.set_maxamountpiggybank(visit.rules.piggyBankCapacity);
    profile.set_isaddisabled(books.adsDisabled);
    profile.set_interstitialsadcount(books.interstitialsSeen);
    profile.set_rewardedadcount(books.rewardedVideosSeen);
    profile.set_totaladscount(CheckedSum(books.interstitialsSeen, books.rewardedVideosSeen));
    profile.mutable_ad()->set_showad(visit.rules.showAds);
    profile.mutable_ad()->set_ad_after_seconds(visit.rules.longestAbsenceWithAd);
    profile.mutable_adfirststart()->set_showad(false);
    return profile;
}

auth::ResponseLogin Login(Visit& visit, const auth::AuthLogin& request) {
    const Identity device{Identity::Kind::Device, request.deviceid()};
    const Identity social{Identity::Kind::Social, request.fbtoken()};
    // Two secrets ask for a merge, one is a plain login, and none is refused below.
    if (!device.secret.empty() && !social.secret.empty()) {
        Merge(visit, device, social, request.main());
    } else {
        const Identity& identity = social.secret.empty() ? device : social;
        Require(!identity.secret.empty(), Status::InvalidArgument, "A login needs a device id or a social token.");
        visit.Open(visit.AccountOf(identity));
    }

    auth::ResponseLogin answer;
    // The session belongs to visit.account, so it can begin only after the account has been opened
    // above.
    answer.set_accesstoken(visit.ledger.BeginSession(visit.account));
    *answer.add_user() = ProfileOf(visit);
    return answer;
}

auth::TutorialEntity GetTutorial(Visit& visit, const auth::JwtAuth&) {
    auth::TutorialEntity answer;
    answer.set_id(visit.account);
    answer.set_targetid(visit.account);
    answer.set_step(visit.books.tutorialStep);
    return answer;
}

auth::TutorialEntity SetTutorial(Visit& visit, const auth::SetTutorial& request) {
    visit.RequireOwn(request.userid());
    Require(request.step() >= 0, Status::InvalidArgument, "A tutorial step cannot be negative.");
    // Reports that overtake each other must not bring a finished tutorial back.
    visit.books.tutorialStep = std::max(visit.books.tutorialStep, request.step());
    // The answer is the stored step, not the reported one: with 5 stored, a late report of 3 is
    // answered with 5.
    return GetTutorial(visit, {});
}

}  // namespace

void AddAccountCalls(Routes& routes) {
    routes.Add(rpc::kLogin, Login);
    routes.Add(rpc::kGetTutorial, GetTutorial);
    routes.Add(rpc::kSetTutorial, SetTutorial);
}

}  // namespace backend
