/*
 * Builds the JSON description of a QString once, on first use: the reader turns JSON null into no
 * value and reads a JSON string as UTF-8 text, and the writer makes a JSON string from the text's
 * UTF-8 form.
 */
#include "Kestu.Infrastructure/ThemeSerializationContext.h"

namespace Kestu::Infrastructure {

const JsonTypeInfo<QString>& ThemeSerializationContext::String() {
    static const JsonTypeInfo<QString> info{
        [](const nlohmann::json& document) -> std::optional<QString> {
            if (document.is_null())
                return std::nullopt;
            return QString::fromStdString(document.get<std::string>());
        },
        [](const QString& text) { return nlohmann::json(text.toStdString()); },
    };
    return info;
}

} // namespace Kestu::Infrastructure
