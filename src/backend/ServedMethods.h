/*
 * Spells out each served method as package.Service/method, so that routes and hooks compare
 * against one spelling. The call files register their handlers under these names, and the handler
 * in Server.cpp drops the leading slash of an arriving path before it looks a name up. The part
 * before the first dot is the package, which decides the port that serves the method. The strings
 * are what clients send, so changing one breaks them, while a constant can be renamed freely.
 */
#pragma once

// The methods that the backend serves, as a call hook sees them.
namespace backend::rpc {

inline constexpr const char* kLogin = "auth.AuthService/login";
inline constexpr const char* kSetTutorial = "auth.TutorialService/set";
inline constexpr const char* kGetTutorial = "auth.TutorialService/get";

inline constexpr const char* kStartLevel = "crossword.CrosswordService/startLevel";
inline constexpr const char* kIncrementLevelCounter = "crossword.CrosswordService/incrementLevelCounter";

// The three checks are separate routes; the daily one is called checkTier on the wire.
inline constexpr const char* kCheckBonusWord = "geniusPoints.GeniusPointsService/check";
inline constexpr const char* kCheckMainWord = "geniusPoints.GeniusPointsService/checkMain";
inline constexpr const char* kCheckDailyWord = "geniusPoints.GeniusPointsService/checkTier";
inline constexpr const char* kGetWords = "geniusPoints.GeniusPointsService/get";
inline constexpr const char* kGetLetter = "geniusPoints.GeniusPointsService/letters";
inline constexpr const char* kGetTiers = "geniusPoints.TiersService/get";
inline constexpr const char* kGetUserTier = "geniusPoints.TiersService/getOfUser";
inline constexpr const char* kChargeTrophy = "geniusPoints.TiersService/chargeTrophy";

inline constexpr const char* kGetBalance = "balance.BalanceService/get";
inline constexpr const char* kUpdateBalance = "balance.BalanceService/update";
inline constexpr const char* kGetHeartTime = "balance.BalanceService/getGenerateHeartRemainingTime";
inline constexpr const char* kCheckPiggyBank = "balance.BalanceService/checkPiggyBank";
inline constexpr const char* kSmashPiggyBank = "balance.BalanceService/smashPiggyBank";
inline constexpr const char* kVerifyInApp = "balance.InAppService/verifyInApp";
inline constexpr const char* kGetSettings = "balance.SettingsService/getPublic";
inline constexpr const char* kGetTickets = "balance.TicketService/get";
inline constexpr const char* kCreateTicket = "balance.TicketService/create";
inline constexpr const char* kGetRate = "balance.CurrencyRateService/get";

// In spite of its wire name this get changes the books: it hands out the gift that is due, once.
inline constexpr const char* kGetLevelGift = "scratchCard.ScratchCardService/get";
inline constexpr const char* kConfirmCash = "scratchCard.ScratchCardService/confirm";
inline constexpr const char* kGetDailyCard = "scratchCard.ScratchCardService/getDailyScratchCard";
inline constexpr const char* kGetDailyCardCount = "scratchCard.ScratchCardService/getDailyScratchCardCount";
inline constexpr const char* kCountAd = "scratchCard.ScratchCardService/incrementAdCounter";
inline constexpr const char* kGetAdRules = "scratchCard.AdService/get";

inline constexpr const char* kGetDailyRewards = "dailyReward.DailyRewardService/rewards";
inline constexpr const char* kGetDailyProgress = "dailyReward.DailyRewardService/getProgress";
// Here get collects today's prize and books it, while the list of prizes is called rewards.
inline constexpr const char* kCollectDailyReward = "dailyReward.DailyRewardService/get";

}  // namespace backend::rpc
