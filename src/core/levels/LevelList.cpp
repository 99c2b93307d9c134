/*
 * Splits a JSON list of levels into stretches by matching braces, and keeps the offset, length and
 * number of each. All constructors end in the one that finds the entries, reads their numbers and
 * then hands the whole text to the hook. Level and Find look an entry up by number and only then
 * parse its stretch, so a mistake inside a level may not show until that level is asked for.
 */
#include "core/levels/LevelList.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "core/levels/LevelJson.h"

namespace core {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kUsualOpening = R"({"level":)";

// Steps over `mark` if it is the next thing in the text.
bool Take(std::string_view& text, char mark) {
    // When only blanks are left the search gives npos, and min turns that into the text's length,
    // since remove_prefix must not go past the end. Blanks are dropped even if the mark is not
    // there.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    if (!text.starts_with(mark)) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

// Steps over the rest of an object whose opening brace has been taken. False if it never closes.
bool TakeRestOfObject(std::string_view& text) {
    int depth = 1;
    bool inString = false;
    bool escaped = false;
    // Walks by reference because the address of the closing brace gives its offset below.
    for (const char& mark : text) {
        if (inString) {
            // Braces inside strings must not count, so the end of a string has to be found
            // exactly. In \" the backslash escapes the quote and the string goes on; in \\" the
            // second backslash is itself escaped, and the quote ends the string.
            inString = escaped || mark != '"';
            escaped = !escaped && mark == '\\';
        } else if (mark == '"') {
            inString = true;
        } else if (mark == '{') {
            ++depth;
        } else if (mark == '}' && --depth == 0) {
            text.remove_prefix(&mark - text.data() + 1);
            return true;
        }
    }
    return false;
}

}  // namespace

LevelList::LevelList(std::string json, std::string fileName)
    : LevelList(std::make_shared<const std::string>(std::move(json)), std::move(fileName), {}) {}

LevelList::LevelList(std::string_view kept, std::string fileName, ReadHook afterReading)
    : LevelList(nullptr, kept, std::move(fileName), std::move(afterReading)) {}

// The view points into the shared string, which stays at its address when the list is copied or
// moved.
LevelList::LevelList(std::shared_ptr<const std::string> owned, std::string fileName, ReadHook afterReading)
    : LevelList(owned, *owned, std::move(fileName), std::move(afterReading)) {}

LevelList::LevelList(std::shared_ptr<const std::string> owned, std::string_view json, std::string fileName,
                     ReadHook afterReading)
    : _owned(std::move(owned)), _json(json), _fileName(std::move(fileName)), _afterReading(std::move(afterReading)) {
    // The entries must be complete first, as ReadNumber takes its text from them.
    FindEntries();
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        _entries[index].number = ReadNumber(index);
    }
    if (_afterReading) {
        _afterReading(_json);
    }
}

int LevelList::GetMaxLevelNumber() const {
    // max needs at least one entry, and FindEntries sees to that by throwing for an empty list.
    return std::ranges::max(_entries, {}, &Entry::number).number;
}

LevelData LevelList::Level(int number) const {
    if (number < 1 || number > Count()) {
        throw DataError(_fileName, fmt::format("there is no level {}", number));
    }
    const std::size_t index = number - 1;
    // The number was noted at construction, so a misplaced level is refused before it is parsed.
    if (_entries[index].number != number) {
        throw DataError(PlaceOf(index), fmt::format("\"level\" must be {}", number));
    }
    return Read(index);
}

std::optional<LevelData> LevelList::Find(int number) const {
    const auto found = std::ranges::find(_entries, number, &Entry::number);
    if (found == _entries.end()) {
        return std::nullopt;
    }
    return Read(found - _entries.begin());
}

void LevelList::FindEntries() {
    std::string_view rest = _json;
    if (!Take(rest, '[')) {
        throw DataError(_fileName, "must be a list of levels");
    }
    do {
        const bool opens = Take(rest, '{');
        // The brace has just been taken, hence the 1. In [{"level":1}], 13 characters long, 11 are
        // left after the brace, so begin is 13 - 11 - 1 = 1; after the object 1 is left, so the
        // length is 13 - 1 - 1 = 11.
        const std::size_t begin = _json.size() - rest.size() - 1;
        if (!opens || !TakeRestOfObject(rest)) {
            throw DataError(PlaceOf(_entries.size()), "must be a whole level");
        }
        // A comma after the last level leads round again and fails, as no brace follows it.
        _entries.push_back({.begin = begin, .length = _json.size() - rest.size() - begin});
    } while (Take(rest, ','));
    if (!Take(rest, ']') || rest.find_first_not_of(kBlanks) != std::string_view::npos) {
        throw DataError(PlaceOf(_entries.size() - 1), "must be followed by a comma or by the end of the list");
    }
}

// Generated levels begin with their number; any other layout costs a parse of the level.
int LevelList::ReadNumber(std::size_t index) const {
    const std::string_view text = TextOf(index);
    int number = 0;
    if (text.starts_with(kUsualOpening)) {
        std::from_chars(text.data() + kUsualOpening.size(), text.data() + text.size(), number);
    }
    // from_chars skips no blanks and leaves the number at 0 when it fails, so a blank after the
    // colon or a number too large for int also ends in the full parse.
    return number > 0 ? number : Read(index).level;
}

LevelData LevelList::Read(std::size_t index) const {
    LevelData level = ReadLevel(DataRow::Parse(TextOf(index), PlaceOf(index)));
    // Comes after the parse, so a level that throws is not reported as read.
    if (_afterReading) {
        _afterReading(TextOf(index));
    }
    return level;
}

std::string_view LevelList::TextOf(std::size_t index) const {
    return _json.substr(_entries[index].begin, _entries[index].length);
}

std::string LevelList::PlaceOf(std::size_t index) const {
    return fmt::format("{}, row {}", _fileName, index + 1);
}

}  // namespace core
