/*
 * Builds a small map as JSON and turns such JSON into the DataRow that FlagsOnMapSettings is made
 * from. SmallMap parses its text anew at each call and returns the result by value, so a test can
 * change its own copy before RowOf dumps it back to text.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "core/levels/DataRow.h"

namespace core {

// France with levels 1 to 5 and 6 to 8, then Persia with 9 to 12. The countries' rows stand the other way round.
inline nlohmann::json SmallMap() {
    // FRANCE_CITY_1 has no LevelsCount, and levels 1 to 5 above rest on five standing in for it.
    // The 3 of FRANCE_CITY_2 then gives 6 to 8.
    return nlohmann::json::parse(R"({
        "CountiesIds": [{"CountryID": 1, "UseCashOut": false, "CashOutValue": 0},
                        {"CountryID": 2, "UseCashOut": true, "CashOutValue": 250}],
        "CountryModels": [
            {"id": 2, "CountryType": "PERSIA", "CountryName": "Persia", "FlagIcon": "", "BgBlockedOnListMap": "",
             "cityModels": [{"TypeCity": "PERCIA_CITY_1", "TypeCountry": "PERSIA", "LevelsCount": 4,
                             "BackgroundRef": "cities/percia_city_1.svg"}]},
            {"id": 1, "CountryType": "FRANCE", "CountryName": "France", "FlagIcon": "", "BgBlockedOnListMap": "",
             "cityModels": [{"TypeCity": "FRANCE_CITY_1", "TypeCountry": "FRANCE",
                             "BackgroundRef": "cities/france_city_1.svg"},
                            {"TypeCity": "FRANCE_CITY_2", "TypeCountry": "FRANCE", "LevelsCount": 3,
                             "BackgroundRef": "cities/france_city_2.svg"}]}]
    })");
}

inline DataRow RowOf(const nlohmann::json& map) {
    return DataRow::Parse(map.dump(), "map.json");
}

}  // namespace core
