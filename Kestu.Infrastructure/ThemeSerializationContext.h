#pragma once

#include "Kestu.Infrastructure/JsonTypeInfo.h"

#include <QString>

namespace Kestu::Infrastructure {

// The JSON descriptions used for the theme preference file, with the default options: strict
// reading (no comments, no trailing commas), compact writing.
struct ThemeSerializationContext {
    // A JSON string as text; JSON null is no value, any other kind of value is the wrong shape
    // (a nlohmann::json::type_error). Strings are UTF-8 throughout.
    static const JsonTypeInfo<QString>& String();
};

} // namespace Kestu::Infrastructure
