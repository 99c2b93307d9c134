/*
 * Checks that a list of levels is read from JSON text in two steps: the constructor goes over the
 * whole text, and Level then reads the one row asked for. LevelText writes levels in the same form
 * as WriteLevel, so the two can be compared as strings. Mistakes must come out as a DataError that
 * tells where they are.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/levels/LevelJson.h"
#include "core/levels/LevelList.h"

namespace core {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kLetter = R"({"column":2,"row":1,"state":0,"symbol":"A"})";

// Doubled braces are single ones to fmt. With empty letters the level gets a word without letters,
// which counts as a mistake.
std::string LevelText(int number, std::string_view letters = kLetter) {
    return fmt::format(R"({{"level":{},"backgroundId":"","words":[{{"letters":[{}]}}]}})", number, letters);
}

TEST(LevelList, ReadsAnyLayoutAndFindsTheFirstLevelOfANumber) {
    // The escaped quote, the brace inside a string and the inner "level" of 3 would each mislead a
    // scan that only counts braces or takes the first "level" it meets.
    const std::string handWritten = fmt::format(
        R"({{ "backgroundId": "a \"}}\\", "note": {{"level": 3}},
              "words": [ {{ "letters": [ {} ] }} ], "level" : 12 }})",
        kLetter);
    const LevelList list(fmt::format(" [\n{} , {},{}\n]\n", handWritten, LevelText(12), LevelText(5)), "daily.json");

    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetMaxLevelNumber(), 12);
    EXPECT_EQ(list.Find(12).value().backgroundId, R"(a "}\)");
    EXPECT_EQ(WriteLevel(list.Find(5).value()), LevelText(5));
    EXPECT_FALSE(list.Find(3));
}

// Over the program's own copy of the file, which the system may take back once it has been read.
TEST(LevelList, ReadsAKeptTextAndTellsWhatItHasRead) {
    const std::string kept = fmt::format("[{},{}]", LevelText(1), LevelText(2));
    std::vector<std::string_view> read;
    const LevelList list(std::string_view(kept), "levels.json", [&](std::string_view text) { read.push_back(text); });
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].data(), kept.data());
    EXPECT_EQ(read[0].size(), kept.size());

    EXPECT_EQ(WriteLevel(list.Level(2)), LevelText(2));
    // Only the text of the second level is read again, and it still points into kept, which
    // therefore has to outlive the list.
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[1], LevelText(2));
    EXPECT_EQ(read[1].data(), kept.data() + kept.find(LevelText(2)));
}

TEST(LevelList, NamesTheFileTheRowAndTheReasonOfAMistake) {
    // A sound first level puts the mistake into row 2, as rows count from 1. For Level a number
    // must equal its row, so LevelText(3) is refused here.
    const auto withSecond = [](const std::string& second) { return fmt::format("[{},{}]", LevelText(1), second); };
    const std::pair<std::string, std::string> cases[] = {
        {"", "levels.json: must be a list of levels"},
        {"[]", "levels.json, row 1: must be a whole level"},
        {"[" + LevelText(1), "row 1: must be followed by a comma"},
        {"[" + LevelText(1) + "]", "there is no level 2"},
        {withSecond(R"({"level":2,"words":[{)"), "row 2: must be a whole level"},
        {withSecond(R"({"level":2,,})"), "row 2: [json.exception.parse_error"},
        {withSecond(R"({"level":2})"), R"(row 2: "words" is missing)"},
        {withSecond(R"({"level":2,"words":[]})"), "row 2: a level needs a word to find"},
        {withSecond(LevelText(3)), R"(row 2: "level" must be 2)"},
        {withSecond(LevelText(2, "")), "row 2, words row 1: a word needs letters"},
        {withSecond(LevelText(2, R"({"column":-1,"row":0,"state":0,"symbol":"A"})")), R"("column" must be at least 0)"},
        {withSecond(LevelText(2, R"({"column":0,"row":"0","state":0,"symbol":"A"})")), R"("row" must be a whole)"},
        {withSecond(LevelText(2, R"({"column":0,"row":0,"state":0,"symbol":"AB"})")), "exactly one character"},
        {withSecond(LevelText(2, std::string(kLetter) + R"(,{"column":2,"row":1,"state":0,"symbol":"B"})")),
         "levels.json, row 2, words row 1, letters row 2: the cell already holds A"},
    };
    for (const auto& [json, message] : cases) {
        // Building the list and reading a level share the lambda, because either step may be the
        // one that throws.
        EXPECT_THAT([&] { return LevelList(json, "levels.json").Level(2).level; },
                    ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace core
