#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

namespace Kestu::Infrastructure {

// How the JSON reader and writer handle a T: the conversions plus the options that go with them.
// Read turns a parsed document into a value (JSON null into no value) and throws a
// nlohmann::json::exception when the document has the wrong shape for T.
template <typename T> struct JsonTypeInfo {
    std::function<std::optional<T>(const nlohmann::json&)> Read;
    std::function<nlohmann::json(const T&)> Write;
    // Writer: indented output instead of compact.
    bool WriteIndented = false;
    // Reader: comments are skipped instead of making the document malformed. Trailing commas
    // and anything after the first value are always malformed.
    bool AllowComments = false;
};

} // namespace Kestu::Infrastructure
