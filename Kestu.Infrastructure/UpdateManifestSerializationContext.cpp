/*
 * Parses the update manifest by streaming nlohmann's SAX events into ManifestReader rather than
 * building a JSON tree. ManifestReader keeps the place of the next value (m_slot) and a stack of
 * open containers, and writes straight into Result through pointers to the platform map, the
 * current entry and the current text member. Read runs SaxParseWholeJson, which refuses NUL bytes
 * before the library parses. Any false return becomes an UpdateManifestError that carries
 * reader.Error; otherwise Read returns Result, which is still std::nullopt when the document was
 * null.
 */
#include "Kestu.Infrastructure/UpdateManifestSerializationContext.h"

#include "Kestu.Infrastructure/WholeJsonText.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Kestu::Infrastructure {

namespace {

using Json = nlohmann::json;

// The name arrives as UTF-8 and is compared ignoring case, so "platforms" and "PLATFORMS" both
// match u"Platforms".
bool IsMember(const std::string& name, QStringView member) {
    return QString::fromStdString(name).compare(member, Qt::CaseInsensitive) == 0;
}

// Builds the manifest from the parser's events, checking each value against what its place
// expects. Any event that breaks a rule stops the parse with an error message.
class ManifestReader final : public nlohmann::json_sax<Json> {
public:
    // Emplaced only when the top-level object opens; a top-level null leaves it empty.
    std::optional<UpdateManifest> Result;
    // Set by Invalid or parse_error just before a false return ends the parse.
    QString Error;

    // Null and string go to Scalar; every other value type goes to Other, which accepts it only in
    // an ignored place.
    bool null() override { return Scalar(nullptr); }
    bool boolean(bool) override { return Other(); }
    bool number_integer(number_integer_t) override { return Other(); }
    bool number_unsigned(number_unsigned_t) override { return Other(); }
    bool number_float(number_float_t, const string_t&) override { return Other(); }
    bool string(string_t& value) override { return Scalar(&value); }
    bool binary(binary_t&) override { return Other(); }

    // The slot chosen by the previous key decides what the object becomes. emplace replaces any
    // earlier value, so a repeated member wins over the earlier one: with
    // {"Platforms":{"a":{}},"platforms":{}} the map ends up empty.
    bool start_object(std::size_t) override {
        switch (m_slot) {
        case Slot::Document:
            Result.emplace();
            m_open.push_back(Container::Manifest);
            return true;
        case Slot::Platforms:
            m_platforms = &Result->Platforms.emplace();
            m_open.push_back(Container::Platforms);
            return true;
        case Slot::Entry:
            // operator[] inserts or reuses the entry for the id; std::map nodes do not move when
            // other ids are inserted later, so m_entry stays valid while this object is open.
            m_entry = &(*m_platforms)[m_platformId].emplace();
            m_open.push_back(Container::Entry);
            return true;
        case Slot::Text:
            return Invalid();
        case Slot::Ignored:
            m_open.push_back(Container::Ignored);
            return true;
        }
        return Invalid();
    }

    bool key(string_t& name) override {
        // Unknown members default to Ignored, which accepts any value.
        m_slot = Slot::Ignored;
        switch (m_open.back()) {
        case Container::Manifest:
            if (IsMember(name, u"Platforms"))
                m_slot = Slot::Platforms;
            break;
        case Container::Platforms:
            // Platform ids are kept exactly as written, with no case folding.
            m_platformId = QString::fromStdString(name);
            m_slot = Slot::Entry;
            break;
        case Container::Entry:
            m_text = IsMember(name, u"Version")     ? &m_entry->Version
                     : IsMember(name, u"Url")       ? &m_entry->Url
                     : IsMember(name, u"Signature") ? &m_entry->Signature
                                                    : nullptr;
            if (m_text)
                m_slot = Slot::Text;
            break;
        case Container::Ignored:
            break;
        }
        // Kept as written (e.g. "url") for Invalid's message.
        m_member = QString::fromStdString(name);
        return true;
    }

    bool end_object() override {
        // The library balances start and end events, so the stack is never empty here.
        m_open.pop_back();
        return true;
    }

    // Arrays are valid only where any value is.
    bool start_array(std::size_t) override {
        // This also rejects an array as the whole document, with the Document message.
        if (m_slot != Slot::Ignored)
            return Invalid();
        m_open.push_back(Container::Ignored);
        return true;
    }

    bool end_array() override {
        m_open.pop_back();
        return true;
    }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        // Receives both the library's syntax errors and the NUL-byte error from SaxParseWholeJson;
        // returning false stops the parse.
        Error = QString::fromUtf8(error.what());
        return false;
    }

private:
    // The place of the next value.
    enum class Slot { Document, Platforms, Entry, Text, Ignored };
    // An open object or array.
    enum class Container { Manifest, Platforms, Entry, Ignored };

    // A null (value is nullptr) or a string.
    bool Scalar(string_t* value) {
        switch (m_slot) {
        case Slot::Document:
            // A null document is accepted and leaves Result empty, so Read returns std::nullopt.
            return value ? Invalid() : true;
        case Slot::Platforms:
            if (value)
                return Invalid();
            // A later "Platforms" object would emplace the map again.
            Result->Platforms.reset();
            return true;
        case Slot::Entry:
            if (value)
                return Invalid();
            (*m_platforms)[m_platformId].reset();
            return true;
        case Slot::Text:
            if (value)
                *m_text = QString::fromStdString(*value);
            else
                m_text->reset();
            return true;
        case Slot::Ignored:
            return true;
        }
        return Invalid();
    }

    // A boolean or a number: valid only where any value is.
    bool Other() { return m_slot == Slot::Ignored ? true : Invalid(); }

    // The message depends on where the bad value sits. For {"Platforms":{"win_x64":1}} it reads
    // "win_x64" is neither an object nor null. For {"Platforms":{"w":{"url":[]}}} it reads "url"
    // is neither a string nor null.
    bool Invalid() {
        switch (m_slot) {
        case Slot::Document:
            Error = QStringLiteral("the document is neither an object nor null");
            break;
        case Slot::Platforms:
        case Slot::Entry:
            Error = QStringLiteral("\"%1\" is neither an object nor null").arg(m_member);
            break;
        case Slot::Text:
        case Slot::Ignored:
            Error = QStringLiteral("\"%1\" is neither a string nor null").arg(m_member);
            break;
        }
        return false;
    }

    // Starts at Document, so the first value is judged as the whole document.
    Slot m_slot = Slot::Document;
    std::vector<Container> m_open;
    QString m_member;
    QString m_platformId;
    UpdateManifest::PlatformMap* m_platforms = nullptr;
    PlatformVersionInfo* m_entry = nullptr;
    std::optional<QString>* m_text = nullptr;
};

} // namespace

// The string_view spans the same bytes as the view, and no NUL terminator is needed. The error
// text becomes "Invalid update manifest: " followed by reader.Error.
std::optional<UpdateManifest> UpdateManifestSerializationContext::Read(QByteArrayView utf8) {
    ManifestReader reader;
    if (!SaxParseWholeJson(std::string_view(utf8.data(), static_cast<std::size_t>(utf8.size())),
                           &reader))
        throw UpdateManifestError(
            QStringLiteral("Invalid update manifest: %1").arg(reader.Error).toStdString());
    return reader.Result;
}

} // namespace Kestu::Infrastructure
