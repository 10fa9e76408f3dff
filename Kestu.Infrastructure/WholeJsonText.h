#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace Kestu::Infrastructure {

// nlohmann::json takes a NUL byte for the end of its input, so whatever follows one would go
// unread and a document with junk behind a NUL would pass. JSON text has no place for a raw NUL
// (inside a string it must be escaped), so a text holding one is refused: a document is valid
// only when every byte of it was parsed. Apart from that the parse is the library's strict one:
// one value, surrounded by nothing but white space.

// The parse error that the first NUL byte of `text` makes, or none when it holds no NUL.
inline std::optional<nlohmann::json::parse_error> NulByteError(std::string_view text) {
    const std::size_t at = text.find('\0');
    if (at == std::string_view::npos)
        return std::nullopt;
    return nlohmann::json::parse_error::create(
        101, at + 1, "syntax error: a NUL byte, which JSON text cannot hold", nullptr);
}

// The whole text as one JSON document; throws nlohmann::json::parse_error otherwise.
inline nlohmann::json ParseWholeJson(std::string_view text, bool allowComments = false) {
    if (const std::optional<nlohmann::json::parse_error> error = NulByteError(text))
        throw *error;
    return nlohmann::json::parse(text, nullptr, true, allowComments);
}

// The whole text as one JSON document, reported to `sax`; a NUL byte reaches its parse_error.
template <typename Sax> bool SaxParseWholeJson(std::string_view text, Sax* sax) {
    if (const std::optional<nlohmann::json::parse_error> error = NulByteError(text)) {
        sax->parse_error(error->byte, "<NUL>", *error);
        return false;
    }
    return nlohmann::json::sax_parse(text.begin(), text.end(), sax);
}

} // namespace Kestu::Infrastructure
