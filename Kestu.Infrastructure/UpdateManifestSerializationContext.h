#pragma once

#include "Kestu.Infrastructure/UpdateManifest.h"

#include <QByteArrayView>

#include <optional>
#include <stdexcept>

namespace Kestu::Infrastructure {

// The manifest is not a valid latest-version document.
class UpdateManifestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the update manifest. Rules:
// - strict JSON (no comments, no trailing commas), one document that takes up every byte;
// - the member names "Platforms", "Version", "Url" and "Signature" are matched ignoring letter
//   case; the platform identifiers inside "Platforms" are matched exactly;
// - every member may be null; other members are ignored whatever they hold;
// - a value of another JSON type (a number or array where text or an object is expected, a
//   document that is neither an object nor null) makes the document invalid.
// When a member occurs twice, the later one wins. Pure and thread-safe.
class UpdateManifestSerializationContext {
public:
    // The manifest, or std::nullopt when the document is the JSON literal null. Throws
    // UpdateManifestError for a document that breaks the rules above or is not valid UTF-8.
    static std::optional<UpdateManifest> Read(QByteArrayView utf8);
};

} // namespace Kestu::Infrastructure
