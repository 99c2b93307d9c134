/*
 * Declares the country and city names as enums that Qt's meta-object system knows, so that
 * MapRows.cpp can turn the text of the map's file into values. Renaming a member therefore changes
 * what the file must contain.
 */
#pragma once

#include <QObject>

// The names of the countries and cities. Their order on the map comes from data/map.json, which spells them as here.
namespace core::flags {
// Q_ENUM_NS works only in a namespace that carries this macro.
Q_NAMESPACE

enum class FlagCountryType {
    Null = 0,
    // The members after this one count on from 100, so USA is 101 and USA_2 is 113. One inserted
    // in the middle shifts the values of those behind it.
    FRANCE = 100,
    USA,
    ITALY,
    RUSSIA,
    PERSIA,
    GERMANY,
    CUBA,
    BRITAIN,
    TANZANIA,
    BRAZIL,
    JAPAN,
    THAILAND,
    FRANCE_2,
    USA_2,
};
Q_ENUM_NS(FlagCountryType)

enum class FlagCityType {
    Null = 0,
    FRANCE_CITY_1,
    FRANCE_CITY_2,
    FRANCE_CITY_3,
    FRANCE_CITY_4,
    USA_CITY_1,
    USA_CITY_2,
    USA_CITY_3,
    USA_CITY_4,
    ITALY_CITY_1,
    ITALY_CITY_2,
    ITALY_CITY_3,
    ITALY_CITY_4,
    RUSSIA_CITY_1,
    RUSSIA_CITY_2,
    RUSSIA_CITY_3,
    RUSSIA_CITY_4,
    RUSSIA_CITY_5,
    // Spelled with a C, unlike the country PERSIA. The lookup compares whole names, so the file
    // needs each spelling exactly as it stands.
    PERCIA_CITY_1,
    PERCIA_CITY_2,
    PERCIA_CITY_3,
    PERCIA_CITY_4,
    PERCIA_CITY_5,
    GERMANY_CITY_1,
    GERMANY_CITY_2,
    GERMANY_CITY_3,
    GERMANY_CITY_4,
    GERMANY_CITY_5,
    CUBA_CITY_1,
    CUBA_CITY_2,
    CUBA_CITY_3,
    CUBA_CITY_4,
    CUBA_CITY_5,
    BRITAIN_CITY_1,
    BRITAIN_CITY_2,
    BRITAIN_CITY_3,
    BRITAIN_CITY_4,
    BRITAIN_CITY_5,
    TANZANIA_CITY_1,
    TANZANIA_CITY_2,
    TANZANIA_CITY_3,
    TANZANIA_CITY_4,
    TANZANIA_CITY_5,
    BRAZIL_CITY_1,
    BRAZIL_CITY_2,
    BRAZIL_CITY_3,
    BRAZIL_CITY_4,
    BRAZIL_CITY_5,
    JAPAN_CITY_1,
    JAPAN_CITY_2,
    JAPAN_CITY_3,
    JAPAN_CITY_4,
    JAPAN_CITY_5,
    THAILAND_CITY_1,
    THAILAND_CITY_2,
    THAILAND_CITY_3,
    THAILAND_CITY_4,
    THAILAND_CITY_5,
    FRANCE_CITY_2_1,
    FRANCE_CITY_2_2,
    FRANCE_CITY_2_3,
    FRANCE_CITY_2_4,
    FRANCE_CITY_2_5,
    USA_CITY_2_1,
    USA_CITY_2_2,
    USA_CITY_2_3,
    USA_CITY_2_4,
    USA_CITY_2_5,
};
Q_ENUM_NS(FlagCityType)

}  // namespace core::flags

namespace core {

using flags::FlagCityType;
using flags::FlagCountryType;

}  // namespace core
