/*
 * Damages files that the game reads and checks what becomes of them. For the preferences, a player
 * first leaves records behind and quits, the file is rewritten in one of nine ways, and the next
 * launch must still let the level be solved and booked. For the level list, a short sound excerpt
 * is cut up at random, and must either be refused with an error that names the file or yield
 * levels that can be solved.
 */
#include <fstream>
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/levels/LevelList.h"
#include "game/Soak.h"
#include "support/game/GameDriver.h"

namespace {

using Json = nlohmann::json;
using test::GameDriver;

constexpr int kLevel = 7;

// Leaves something under nearly every key: the audio switches, an unverified purchase, a cell opened by a booster.
void LeaveTraces(GameDriver& game) {
    game.ReturnToLevel(kLevel);
    game.Tap("lightBulb");
    game.FindWayToMap();
    game.WaitForMap();
    game.Tap("mapTopBar/settings");
    game.Tap("mapSettings/music/switch");
    game.Tap("mapSettings/close");
    game.Tap("mapBottomBar/offers");
    game.Tap("offerwall/complete");
    game.Wait(3s);
    game.Tap("offerwall/close");
    game.Tap("mapTopBar/coins");
    // Failing before the pack is bought, and healed only after the game has quit, so that the
    // purchase is still unverified in the file that gets damaged.
    game.Backend().Fail(test::rpc::kVerifyInApp);
    game.BuyPack("Silver");
    game.Quit();
    game.Backend().Heal();
}

// Keeps the shape, also of records that are stored as text, so that the damage gets past the first check.
Json WithLeavesReplaced(Json value, const Json& damage) {
    if (value.is_structured()) {
        std::ranges::for_each(value, [&](Json& entry) { entry = WithLeavesReplaced(entry, damage); });
        return value;
    }
    // Parsed without exceptions: a text that is no JSON gives a discarded value, which is not
    // structured and is replaced whole. With null as the damage, the text {"a":1} becomes
    // {"a":null}, still stored as text, while a plain word becomes null.
    const Json record = value.is_string() ? Json::parse(value.get<std::string>(), nullptr, false) : Json();
    return record.is_structured() ? Json(WithLeavesReplaced(record, damage).dump()) : damage;
}

struct Damage {
    const char* name;
    std::function<std::string(const Json& preferences)> file;

    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

// Replaces the values of the top level only, whatever they hold. The damage is captured by copy,
// since the argument is a temporary that is gone when the function runs.
auto EveryValue(const Json& damage) {
    return [damage](Json preferences) {
        std::ranges::for_each(preferences, [&](Json& value) { value = damage; });
        return preferences.dump();
    };
}

auto EveryLeaf(const Json& damage) {
    return [damage](const Json& preferences) { return WithLeavesReplaced(preferences, damage).dump(); };
}

// CutShort breaks the file itself; the rows with EveryValue leave a sound file with wrong records
// in it, and those with EveryLeaf keep the records' shape too. A text given as damage becomes a
// JSON string and is not parsed, so the unfinished record in BrokenRecords does not break the file
// around it.
const Damage kDamages[] = {
    {"CutShort", [](const Json& preferences) { return preferences.dump().substr(0, 40); }},
    {"BrokenRecords", EveryValue(R"({"PositionsInCrossword": [{"row": 1, )")},
    {"RecordsOfAnotherShape", EveryValue("[[1], null, {}]")},
    {"NoTexts", EveryValue(Json::object({{"a", 1}}))},
    {"NegativeNumbers", EveryLeaf(std::numeric_limits<int>::min())},
    {"HugeNumbers", EveryLeaf(std::numeric_limits<int>::max())},
    {"NumbersBeyondAnyInteger", EveryLeaf(1e300)},
    {"Nulls", EveryLeaf(nullptr)},
    {"StrangeTexts", EveryLeaf("{} %s ٣")},
};

class DamagedPreferences : public testing::TestWithParam<Damage> {};

TEST_P(DamagedPreferences, CostNeitherTheAccountNorTheLevel) {
    GameDriver game;
    game.TolerateFailedCalls();
    game.TolerateInLog("damaged");
    LeaveTraces(game);
    const std::filesystem::path path = game.DataDir() / "preferences.json";
    // Read to the end before the next line opens the same file for writing, which empties it.
    const std::string damaged = GetParam().file(Json::parse(std::ifstream(path)));
    std::ofstream(path) << damaged;

    game.Launch();
    game.FindWayToMap();
    game.StartLevel(kLevel);
    game.SolveLevel();
    game.WaitFor("win");

    EXPECT_EQ(game.Books().levelsCompleted, kLevel);
}

INSTANTIATE_TEST_SUITE_P(Soak, DamagedPreferences, testing::ValuesIn(kDamages), testing::PrintToStringParamName());

// Relies on a file with the opening bracket on the first line and then one level per line. For 3
// levels it reads 4 lines, and the comma after the third level becomes the closing bracket; so the
// file must hold more levels than are asked for.
std::string FirstLevels(int count) {
    std::istringstream file(engine::Assets::ReadData("levels.json"));
    std::string text;
    for (std::string line; count-- >= 0 && std::getline(file, line);) {
        text += line;
    }
    text.back() = ']';
    return text;
}

std::string Mangled(std::string text, std::mt19937& random) {
    constexpr std::array kScraps{"",  "0", "3", "-", "99999999999", "1e9", "\"",  "\\",
                                 "{", "}", "[", "]", ",",           "é",   "\xff"};
    constexpr std::array<std::size_t, 5> kLengths{0, 1, 1, 46, std::string::npos};
    // One or two cuts, each putting a scrap in place of some characters: length 0 only inserts,
    // and npos drops the rest of the text. An emptied text ends the loop, as there would be no
    // place left to choose and the remainder by zero is undefined.
    for (auto cuts = 1 + random() % 2; cuts > 0 && !text.empty(); --cuts) {
        const std::size_t place = random() % text.size();
        const std::size_t length = kLengths.at(random() % kLengths.size());
        text.replace(place, length, kScraps.at(random() % kScraps.size()));
    }
    return text;
}

// Plays every word of the level on a copy of its own. A level without letters on the wheel counts
// as unsolvable even if it is complete, since nobody could swipe a word there.
bool CanBeSolved(core::LevelData level) {
    for (const core::WordData& word : level.words) {
        level.CheckWord(word.GetWord(), false);
    }
    return level.IsComplete() && !level.GetWheelLetters().empty();
}

class DamagedLevelFile : public testing::TestWithParam<int> {};

TEST_P(DamagedLevelFile, IsRefusedByNameOrCanStillBeSolved) {
    const std::string sound = FirstLevels(3);
    // Without this check, an excerpt that was broken from the start would be refused in every
    // trial and the test would pass for nothing.
    ASSERT_EQ(core::LevelList(sound, "levels.json").Count(), 3);
    // Seeded with the test's parameter, so a failing run can be repeated exactly.
    std::mt19937 random(GetParam());
    for (int trial = 0; trial < 2000; ++trial) {
        const std::string text = Mangled(sound, random);
        try {
            const core::LevelList levels(text, "levels.json");
            for (int number = 1; number <= levels.Count(); ++number) {
                ASSERT_TRUE(CanBeSolved(levels.Level(number))) << text;
            }
        } catch (const core::DataError& error) {
            // Only a DataError is accepted as a refusal; any other exception leaves the test and
            // fails it.
            ASSERT_TRUE(std::string_view(error.what()).starts_with("levels.json")) << error.what();
        }
    }
}

// The long form tries 20 seeds, 40,000 texts in all, and the short form one seed with 2,000.
INSTANTIATE_TEST_SUITE_P(Soak, DamagedLevelFile, testing::Range(0, test::IsSoak() ? 20 : 1));

}  // namespace
