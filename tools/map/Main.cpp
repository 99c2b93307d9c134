/*
 * Has FlagsOnMapSettings extend the map of a file, then writes the new list of tiers back into
 * that file.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/EditorCommand.h"
#include "common/Files.h"
#include "core/map/FlagsOnMapSettings.h"
#include "core/map/MapRows.h"

namespace {

using Json = nlohmann::ordered_json;

void AddLevels(const std::string& path) {
    const std::string text = tools::ReadFile(path);
    const core::DataRow rows = core::DataRow::Parse(text, path);
    core::FlagsOnMapSettings settings(rows);
    core::RequireCountriesOfTiers(rows, settings.GetCountriesModels());
    settings.AddLevels();

    // Parsed a second time as ordered JSON, so that the keys other than the tiers keep their
    // values and order.
    Json file = Json::parse(text);
    // The reference holds only while no key is added to the file object, since ordered_json keeps
    // its members in a vector.
    Json& tiers = file["CountiesIds"] = Json::array();
    for (const core::TierSettings& tier : settings.GetCountriesTiers()) {
        // Each row is rebuilt from these three fields alone, so a further field must be added here
        // to reach the file.
        tiers.push_back(
            {{"CountryID", tier.CountryID}, {"UseCashOut", tier.UseCashOut}, {"CashOutValue", tier.CashOutValue}});
    }
    tools::WriteFile(path, file.dump(2) + "\n");
    fmt::print("{} now has {} places on the map\n", path, tiers.size());
}

}  // namespace

int main(int argc, char** argv) {
    return tools::RunAddLevels(argc, argv,
                               "Usage: quillory-map add-levels <map file>\n"
                               "Gives every country of the file one more place at the end of the map.",
                               AddLevels);
}
