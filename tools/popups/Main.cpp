/*
 * Has PopupManagerInstaller change the list of popups of a file, then writes the resulting rows
 * back in its place.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/installers/GlobalInstallers.h"
#include "common/EditorCommand.h"
#include "common/Files.h"

namespace {

using Json = nlohmann::ordered_json;

void AddLevels(const std::string& path) {
    const std::string text = tools::ReadFile(path);
    app::PopupManagerInstaller installer(core::DataRow::Parse(text, path));
    installer.AddLevels();

    // The installer supplies only the rows; the rest of the file comes from this second parse,
    // which keeps the order of the keys.
    Json file = Json::parse(text);
    // Starts from an empty array, so rows that the installer no longer holds vanish from the file.
    Json& rows = file["popupsRefs"] = Json::array();
    for (const core::PopupObjectData& row : installer.PopupsRefs()) {
        rows.push_back({{"PopupName", core::NameOf(row.PopupName)}, {"PopupAssetReference", row.PopupAssetReference}});
    }
    tools::WriteFile(path, file.dump(2) + "\n");
    fmt::print("{} now lists {} popups\n", path, rows.size());
}

}  // namespace

int main(int argc, char** argv) {
    return tools::RunAddLevels(argc, argv,
                               "Usage: quillory-popups add-levels <popups file>\n"
                               "Drops the third row of the file's list of popups.",
                               AddLevels);
}
