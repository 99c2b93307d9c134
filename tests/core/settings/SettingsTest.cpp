/*
 * Loads the settings classes from small inline JSON, from the shipped files and from shipped files
 * with one value spoiled. DataRow::Parse turns the text into rows, and each class checks its
 * values while it is constructed. A wrong value surfaces as a DataError whose text names the file
 * and the key, and for lists the row as well.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/settings/AnimationSettings.h"
#include "core/settings/BackgroundSettings.h"
#include "core/settings/BalanceSettings.h"
#include "core/settings/DailyRewardSettings.h"
#include "engine/storage/Assets.h"

namespace core {
namespace {

using engine::Color;

// Spoils a single value at the JSON pointer in an otherwise shipped file, so a complaint can only
// come from that value. Returns "none" if the settings accept it; an exception other than
// DataError fails the test.
template <typename Settings>
std::string ComplaintAbout(const std::string& name, const std::string& pointer, const nlohmann::json& value) {
    auto file = nlohmann::json::parse(engine::Assets::ReadData(name));
    file[nlohmann::json::json_pointer(pointer)] = value;
    try {
        Settings{DataRow::Parse(file.dump(), name)};
    } catch (const DataError& error) {
        return error.what();
    }
    return "none";
}

TEST(BackgroundSettings, ALevelTakesTheFirstRowThatNamesItOrElseTheFirstOfAll) {
    const BackgroundSettings settings(DataRow::Parse(R"({"backgrounds": [
        {"level": 2, "ceilColor": "red", "closedCeilColor": "black"},
        {"level": 4, "ceilColor": "green"},
        {"level": 4, "ceilColor": "blue"},
        {"level": 6, "ceilColor": "blue"}]})",
                                                     "backgrounds.json"));
    // Level 4 has two rows and takes green, the first. Levels 3, 5 and 7 have none and fall back
    // to the red of the first row, not to the nearest or last one.
    const std::pair<int, const char*> cases[] = {{1, "red"}, {4, "green"}, {3, "red"},
                                                 {5, "red"}, {6, "blue"},  {7, "red"}};
    for (const auto& [level, color] : cases) {
        EXPECT_EQ(settings.GetCeilColorForLevel(level), Color(color)) << level;
    }
    EXPECT_EQ(settings.GetClosedCeilColorForLevel(3), Color(Qt::black));
    // Level 4 has a row of its own that names no closed colour: it gets white, not the black of
    // the first row.
    EXPECT_EQ(settings.GetClosedCeilColorForLevel(4), Color(Qt::white));

    const BackgroundSettings empty(DataRow::Parse(R"({"backgrounds": []})", "backgrounds.json"));
    EXPECT_EQ(empty.GetCeilColorForLevel(1), Color(Qt::white));
}

TEST(Settings, TheShippedFilesLoad) {
    // Relations are checked here, not amounts, so the shipped numbers can be tuned as long as
    // these hold. The popup curve must end at exactly 1.
    EXPECT_GT(BalanceSettings().GetUseWandCoins(), BalanceSettings().GetUseOpenLetterCoins());
    EXPECT_NE(BackgroundSettings().GetCeilColorForLevel(1), BackgroundSettings().GetCeilColorForLevel(21));
    EXPECT_DOUBLE_EQ(AnimationSettings().CurvePopupShow().Evaluate(1), 1);
    EXPECT_FALSE(DailyRewardSettings().Rewards().empty());
}

TEST(Settings, AMistakeIsReportedWithItsPlace) {
    // A negative whole number is accepted; a fraction is not.
    EXPECT_EQ(ComplaintAbout<BalanceSettings>("balance.json", "/useWand", -50), "none");
    EXPECT_EQ(ComplaintAbout<BalanceSettings>("balance.json", "/priceHeart", 1.5),
              R"(balance.json: "priceHeart" must be a whole number)");
    // The pointer counts rows from 0 and the message from 1, so index 2 is reported as row 3.
    EXPECT_EQ(ComplaintAbout<BackgroundSettings>("backgrounds.json", "/backgrounds/2/ceilColor", "#12"),
              R"(backgrounds.json, backgrounds row 3: "ceilColor" must be a colour, such as #7C5CFA)");
    EXPECT_THAT(ComplaintAbout<AnimationSettings>("animation.json", "/curveFlip", "Wobbly"),
                testing::StartsWith(R"(animation.json: "curveFlip")"));
    EXPECT_THAT(ComplaintAbout<AnimationSettings>("animation.json", "/speedLetterFly", 0),
                testing::HasSubstr("must be more than 0"));
}

}  // namespace
}  // namespace core
