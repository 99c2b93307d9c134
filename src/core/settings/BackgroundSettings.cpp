/*
 * Loads the cell colours in the order of the file and finds the row for a level by a linear
 * search.
 */
#include "core/settings/BackgroundSettings.h"

#include <algorithm>

#include <fmt/format.h>

namespace core {
namespace {

engine::Color ReadColor(const DataRow& row, const std::string& key) {
    const auto color = engine::Color::fromString(QString::fromStdString(row.Text(key)));
    if (!color.isValid()) {
        row.Fail(fmt::format("\"{}\" must be a colour, such as #7C5CFA", key));
    }
    return color;
}

BackgroundData ReadBackground(const DataRow& row) {
    BackgroundData data{.ceilColor = ReadColor(row, "ceilColor"), .level = row.Integer("level", 1)};
    // Optional: without the key the closed cells stay white.
    if (row.Has("closedCeilColor")) {
        data.closedCeilColor = ReadColor(row, "closedCeilColor");
    }
    return data;
}

}  // namespace

BackgroundSettings::BackgroundSettings(const DataRow& file) {
    std::ranges::transform(file.Rows("backgrounds"), std::back_inserter(_backgrounds), ReadBackground);
}

// With rows for levels 1 and 5, level 5 gets the second row and level 6 the first. Of two rows for
// one level the earlier wins, and an empty list gives white.
BackgroundData BackgroundSettings::RowFor(int level) const {
    for (const BackgroundData& row : _backgrounds) {
        if (row.level == level) {
            return row;
        }
    }
    return _backgrounds.empty() ? BackgroundData{} : _backgrounds.front();
}

}  // namespace core
