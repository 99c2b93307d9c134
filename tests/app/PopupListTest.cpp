/*
 * Checks which rows AddLevels leaves in the popup list. Each case goes through the same path as
 * real data: a list of names becomes JSON text, is parsed into an installer, is changed by
 * AddLevels and is read back through PopupsRefs.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/installers/GlobalInstallers.h"

namespace app {
namespace {

using core::PopupKey;
using core::PopupNames;

// The other two lists are present but empty. Each reference is derived from its popup's name, so a
// row whose name and reference no longer belong together can be recognised.
PopupManagerInstaller InstallerOf(const std::vector<PopupKey>& list) {
    nlohmann::json file{{"preloadedPopups", nlohmann::json::array()},
                        {"preparedDuringLevels", nlohmann::json::array()},
                        {"popupsRefs", nlohmann::json::array()}};
    for (const PopupKey popup : list) {
        const std::string name(core::NameOf(popup));
        file["popupsRefs"].push_back({{"PopupName", name}, {"PopupAssetReference", "Meta/" + name}});
    }
    return PopupManagerInstaller(core::DataRow::Parse(file.dump(), "popups.json"));
}

TEST(PopupManagerInstaller, AddLevelsDropsTheThirdRowOfThePopupListAndNoOther) {
    using enum PopupNames;
    constexpr PopupKey BANK_POPUP = core::UnlistedPopups::BANK_POPUP;
    // Each pair holds the list before and after. Five rows lose the one at index 2 and keep the
    // order of the rest; lists of two, one or no rows have no third and stay as they were.
    const std::pair<std::vector<PopupKey>, std::vector<PopupKey>> cases[] = {
        {{SETTINGS_POPUP, WIN_POPUP, FREE_COINS_POPUP, BANK_POPUP, SKY_BG_POPUP},
         {SETTINGS_POPUP, WIN_POPUP, BANK_POPUP, SKY_BG_POPUP}},
        {{SETTINGS_POPUP, WIN_POPUP, FREE_COINS_POPUP}, {SETTINGS_POPUP, WIN_POPUP}},
        {{SETTINGS_POPUP, WIN_POPUP}, {SETTINGS_POPUP, WIN_POPUP}},
        {{WIN_POPUP}, {WIN_POPUP}},
        {{}, {}},
    };
    for (const auto& [list, kept] : cases) {
        SCOPED_TRACE(testing::PrintToString(list.size()) + " rows");
        PopupManagerInstaller installer = InstallerOf(list);
        installer.AddLevels();
        std::vector<std::pair<PopupKey, std::string>> rows;
        for (const core::PopupObjectData& row : installer.PopupsRefs()) {
            rows.emplace_back(row.PopupName, row.PopupAssetReference);
        }
        std::vector<std::pair<PopupKey, std::string>> expected;
        for (const PopupKey popup : kept) {
            expected.emplace_back(popup, "Meta/" + std::string(core::NameOf(popup)));
        }
        EXPECT_EQ(rows, expected);
    }
}

}  // namespace
}  // namespace app
