// The update manifest reader on the input bytes. Read may only fail with UpdateManifestError; any
// other exception, a crash or a sanitizer finding is a finding. Its verdict is held against a
// strict whole-input parse: a manifest it accepts must be exactly one JSON text, and one it refuses
// although the strict parse accepts it must be one the JSON library accepts too (refused for its
// shape, not its syntax). A manifest it reads must be read the same way again.

#include "FuzzTargets.h"
#include "StrictJson.h"

#include "Kestu.Infrastructure/UpdateManifestSerializationContext.h"

#include <QByteArrayView>

#include <nlohmann/json.hpp>

namespace Kestu::Fuzz {

int UpdateManifest(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool strict = IsStrictJsonText(std::string_view(bytes.data(), size));
    std::optional<Infrastructure::UpdateManifest> manifest;
    try {
        manifest = Infrastructure::UpdateManifestSerializationContext::Read(bytes);
    } catch (const Infrastructure::UpdateManifestError&) {
        FUZZ_CHECK(!strict || nlohmann::json::accept(bytes.begin(), bytes.end()));
        return 0;
    }
    FUZZ_CHECK(strict);
    FUZZ_CHECK(Infrastructure::UpdateManifestSerializationContext::Read(bytes) == manifest);
    return 0;
}

} // namespace Kestu::Fuzz
