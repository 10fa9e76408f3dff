#include "Kestu.Infrastructure/ThemeSerializationContext.h"

#include <QStringDecoder>

namespace Kestu::Infrastructure {

const JsonTypeInfo<QString>& ThemeSerializationContext::String() {
    static const JsonTypeInfo<QString> info{
        [](const nlohmann::json& document) -> std::optional<QString> {
            if (document.is_null())
                return std::nullopt;
            // Decoded as it is: QString::fromStdString would drop a leading U+FEFF as if it were
            // a byte-order mark, and "\uFEFFLight" would read as "Light".
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
            return decoder.decode(document.get_ref<const std::string&>());
        },
        [](const QString& text) { return nlohmann::json(text.toStdString()); },
    };
    return info;
}

} // namespace Kestu::Infrastructure
