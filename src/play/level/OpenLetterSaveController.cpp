/*
 * Keeps the opened cells of one level as a JSON record in the preferences. The constructors that
 * take a level or a name build the key and pass it on to the one that takes a finished key, which
 * loads what is stored. The stored record has the last word: SaveLetter reads it afresh, adds its
 * cell and writes the whole list back.
 */
#include "play/level/OpenLetterSaveController.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "core/player/AccountKey.h"

namespace play {
namespace {

using Json = nlohmann::ordered_json;

// The space at the end is part of the key: level 7 is stored under "SaveOpenLetterInLevel 7", with
// the account added by AccountKey.
constexpr const char* kOpenLetterSaveKey = "SaveOpenLetterInLevel ";
constexpr const char* kPositions = "PositionsInCrossword";

// The upper bound keeps the later conversion to int from overflowing. Values such as -1, 2.5 or
// "3" are refused.
bool IsIndex(const Json& value) {
    return value.is_number_unsigned() && value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
}

// A cell with an index out of range is skipped and the rest are kept. Broken JSON or a missing
// field gives up the whole record.
std::optional<std::vector<core::LetterPositionData>> Load(const engine::Preferences& preferences,
                                                          const std::string& key) {
    const auto stored = preferences.GetString(key);
    if (!stored) {
        return std::nullopt;
    }
    try {
        const Json record = Json::parse(*stored);
        std::vector<core::LetterPositionData> cells;
        for (const Json& cell : record.at(kPositions)) {
            if (IsIndex(cell.at("row")) && IsIndex(cell.at("column"))) {
                cells.push_back({.row = cell.at("row").get<int>(), .column = cell.at("column").get<int>()});
            }
        }
        return cells;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

OpenLetterSaveController::OpenLetterSaveController(engine::Preferences& preferences, int account, int lvl)
    : OpenLetterSaveController(preferences, account, kOpenLetterSaveKey + std::to_string(lvl)) {}

OpenLetterSaveController::OpenLetterSaveController(engine::Preferences& preferences, int account,
                                                   const std::string& name)
    : OpenLetterSaveController(preferences, core::AccountKey(account, name)) {
    if (!preferences.HasKey(name)) {
        return;
    }
    const auto deviceWide = Load(preferences, name);
    auto& cells = _openLetterSaveData.PositionsInCrossword;
    bool isTaken = false;
    // The account's own cells are loaded by now, and only missing ones are added: own A, B and
    // device-wide B, C give A, B, C.
    for (const core::LetterPositionData cell : deviceWide.value_or(std::vector<core::LetterPositionData>{})) {
        if (std::ranges::find(cells, cell) == cells.end()) {
            cells.push_back(cell);
            isTaken = true;
        }
    }
    if (isTaken) {
        Write();
    }
    // Deleted only after the write, so the cells are always stored somewhere. An unreadable record
    // goes too.
    preferences.DeleteKey(name);
}

OpenLetterSaveController::OpenLetterSaveController(engine::Preferences& preferences, std::string key)
    : _preferences(&preferences), _key(std::move(key)) {
    if (auto saved = LoadSavedOpenLetters()) {
        _openLetterSaveData.PositionsInCrossword = std::move(*saved);
    }
}

std::optional<std::vector<core::LetterPositionData>> OpenLetterSaveController::LoadSavedOpenLetters() const {
    return Load(*_preferences, _key);
}

void OpenLetterSaveController::SaveLetter(core::LetterPositionData data) {
    auto& cells = _openLetterSaveData.PositionsInCrossword;
    cells = LoadSavedOpenLetters().value_or(std::vector<core::LetterPositionData>{});
    if (std::ranges::find(cells, data) != cells.end()) {
        return;
    }
    cells.push_back(data);
    Write();
}

void OpenLetterSaveController::Write() {
    // One opened cell gives {"PositionsInCrossword":[{"row":0,"column":3}]}. Load looks for these
    // same names.
    Json record = {{kPositions, Json::array()}};
    for (const auto [row, column] : _openLetterSaveData.PositionsInCrossword) {
        record[kPositions].push_back({{"row", row}, {"column", column}});
    }
    _preferences->SetString(_key, record.dump());
}

void OpenLetterSaveController::DeleteSavedLetters() {
    // The list in memory stays as it was, but SaveLetter replaces it from the store first, so
    // deleted cells do not come back.
    _preferences->DeleteKey(_key);
}

}  // namespace play
