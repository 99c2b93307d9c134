#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/levels/DataError.h"

namespace core {

// An object in a designer's JSON file that knows where it stands, so that a mistake can be pointed at.
// A member that is missing or of the wrong kind is a DataError.
class DataRow {
public:
    // `place` begins every message: the name of the file, for a whole file.
    [[nodiscard]] static DataRow Parse(std::string_view json, std::string place);

    [[nodiscard]] bool Has(const std::string& key) const;
    [[nodiscard]] bool Flag(const std::string& key) const;
    [[nodiscard]] int Integer(const std::string& key, int least = -std::numeric_limits<int>::max(),
                              int most = std::numeric_limits<int>::max()) const;
    [[nodiscard]] double Amount(const std::string& key) const;
    [[nodiscard]] std::string Text(const std::string& key) const;
    [[nodiscard]] std::vector<DataRow> Rows(const std::string& key) const;

    [[noreturn]] void Fail(const std::string& reason) const;

private:
    DataRow(std::shared_ptr<const nlohmann::json> value, std::string place);

    [[nodiscard]] const nlohmann::json& Member(const std::string& key) const;
    void Expect(bool holds, const std::string& key, std::string_view kind) const;

    std::shared_ptr<const nlohmann::json> _value;
    std::string _place;
};

}  // namespace core
