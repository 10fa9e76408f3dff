// The update manifest reader on the input bytes. Read may only fail with UpdateManifestError; any
// other exception, a crash or a sanitizer finding is a finding. A manifest it reads must be read
// the same way again.

#include "FuzzTargets.h"

#include "Kestu.Infrastructure/UpdateManifestSerializationContext.h"

#include <QByteArrayView>

namespace Kestu::Fuzz {

int UpdateManifest(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::optional<Infrastructure::UpdateManifest> manifest;
    try {
        manifest = Infrastructure::UpdateManifestSerializationContext::Read(bytes);
    } catch (const Infrastructure::UpdateManifestError&) {
        return 0;
    }
    FUZZ_CHECK(Infrastructure::UpdateManifestSerializationContext::Read(bytes) == manifest);
    return 0;
}

} // namespace Kestu::Fuzz
