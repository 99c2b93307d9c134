/*
 * Reads typed members from a JSON object and turns a broken rule into a DataError that names the
 * place. Parse makes the row for a whole document, and Rows makes one for each element of a list.
 * The typed readers go through Member, which demands the key, and Expect, which demands the kind;
 * both end in Fail.
 */
#include "core/levels/DataRow.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace core {

using Json = nlohmann::json;

DataRow::DataRow(std::shared_ptr<const Json> value, std::string place)
    : _value(std::move(value)), _place(std::move(place)) {
    // Checked for list elements too, so the other methods can rely on _value being an object.
    if (!_value->is_object()) {
        Fail("must be an object");
    }
}

DataRow DataRow::Parse(std::string_view json, std::string place) {
    std::shared_ptr<const Json> document;
    try {
        document = std::make_shared<const Json>(Json::parse(json));
    } catch (const Json::exception& error) {
        // The place is still whole here, as it is moved only after parsing has succeeded.
        throw DataError(place, error.what());
    }
    return {std::move(document), std::move(place)};
}

bool DataRow::Has(const std::string& key) const {
    return _value->contains(key);
}

bool DataRow::Flag(const std::string& key) const {
    const Json& member = Member(key);
    Expect(member.is_boolean(), key, "true or false");
    return member.get<bool>();
}

int DataRow::Integer(const std::string& key, int least, int most) const {
    const Json& member = Member(key);
    Expect(member.is_number_integer(), key, "a whole number");
    // Compared as a double, which holds every int exactly, because get<int> would not report a
    // number that does not fit. With the default limits, 5000000000 fails with "at most
    // 2147483647".
    const auto number = member.get<double>();
    if (number < least || number > most) {
        Expect(false, key, number < least ? fmt::format("at least {}", least) : fmt::format("at most {}", most));
    }
    return member.get<int>();
}

double DataRow::Amount(const std::string& key) const {
    const Json& member = Member(key);
    // The kind is tested first, so a text never reaches get<double>, which would throw the JSON
    // library's own error.
    Expect(member.is_number() && member.get<double>() >= 0, key, "a number, 0 or more");
    return member.get<double>();
}

std::string DataRow::Text(const std::string& key) const {
    const Json& member = Member(key);
    Expect(member.is_string(), key, "a text");
    return member.get<std::string>();
}

std::vector<DataRow> DataRow::Rows(const std::string& key) const {
    const Json& member = Member(key);
    Expect(member.is_array(), key, "a list");
    // Rows are counted from 1 in messages: the second element of "words" in "a.json" gets the
    // place "a.json, words row 2".
    std::vector<DataRow> rows;
    for (const Json& element : member) {
        // Each row shares the ownership of the whole document.
        rows.push_back(DataRow({_value, &element}, fmt::format("{}, {} row {}", _place, key, rows.size() + 1)));
    }
    return rows;
}

void DataRow::Fail(const std::string& reason) const {
    throw DataError(_place, reason);
}

const Json& DataRow::Member(const std::string& key) const {
    const auto found = _value->find(key);
    if (found == _value->end()) {
        // Fail throws, so the end iterator is never dereferenced. A member that is null counts as
        // present and fails on its kind instead.
        Fail(fmt::format("\"{}\" is missing", key));
    }
    return *found;
}

void DataRow::Expect(bool holds, const std::string& key, std::string_view kind) const {
    if (!holds) {
        Fail(fmt::format("\"{}\" must be {}", key, kind));
    }
}

}  // namespace core
