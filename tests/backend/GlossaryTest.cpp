/*
 * Tests the word list and the descriptions against the real dictionary files, so the expected
 * texts depend on the data in those directories. Words are looked up whatever their case, and
 * inflected forms lead back to their base word.
 */
#include <gmock/gmock.h>

#include "backend/Defaults.h"
#include "backend/words/Glossary.h"

namespace backend {
namespace {

TEST(Glossary, KnowsInflectedWordsButNoNamesOrFragments) {
    const Glossary glossary(kScowlDir, kWordNetDir);
    for (const char* word : {"a", "CAT", "Cats", "running", "geese", "color", "colour", "zucchinis", "aardvark"}) {
        EXPECT_TRUE(glossary.IsWord(word)) << word;
    }
    // The last entry makes sure that two words joined by a line break do not pass as one.
    for (const char* word : {"", "london", "USA", "becaus", "catz", "zzzzz", "cat\ncatch"}) {
        EXPECT_FALSE(glossary.IsWord(word)) << word;
    }
}

TEST(Glossary, DescribesAWordByItsEverydayMeaning) {
    const Glossary glossary(kScowlDir, kWordNetDir);
    // HOPED and HOPPED must part ways over the dropped e and the doubled p. ROSE could also be the
    // past of "rise" but is expected as a word of its own, and HIS gets the general text. Only
    // beginnings are compared here.
    const std::pair<const char*, const char*> cases[] = {
        {"CAT", "Feline mammal"},         {"CATS", "A form of \"cat\": feline"},
        {"GEESE", "A form of \"goose\""}, {"ATE", "A form of \"eat\""},
        {"ARE", "A form of \"be\""},      {"HOPED", "A form of \"hope\""},
        {"HOPPED", "A form of \"hop\""},  {"CITIES", "A form of \"city\""},
        {"TALLER", "A form of \"tall\""}, {"ROSE", "Any of many shrubs"},
        {"TACO", "A tortilla"},           {"NICE", "Pleasant"},
        {"HIS", "A good English word"},
    };
    for (const auto& [word, start] : cases) {
        EXPECT_THAT(glossary.Describe(word), testing::StartsWith(start));
    }
    EXPECT_EQ(glossary.Describe("eat"), "Take in solid food.");
}

TEST(Glossary, SaysWhichFileIsMissing) {
    // The constructor itself must throw, as no word is looked up.
    EXPECT_THAT([] { Glossary("/nowhere", kWordNetDir); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("/nowhere/english-words")));
}

}  // namespace
}  // namespace backend
