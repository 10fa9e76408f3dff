#pragma once

// The fuzz targets: each takes one input of any bytes and returns 0. A target aborts (a
// sanitizer finding, an uncaught exception or FUZZ_CHECK) when the code under test breaks one of
// its promises for that input. libFuzzer calls them through LibFuzzerMain.cpp; the corpus test
// (tests/Fuzz) replays every seed and every kept crashing input through them.

#include <cstddef>
#include <cstdint>

namespace Kestu::Fuzz {

// ParsePathMarkup on the input read as UTF-8.
int PathMarkup(const std::uint8_t* data, std::size_t size);
// The theme preference file holding the input: ThemeSettingsService::LoadTheme and
// JsonFileStore<QString>::Load.
int PreferenceFile(const std::uint8_t* data, std::size_t size);
// UpdateManifestSerializationContext::Read on the input bytes.
int UpdateManifest(const std::uint8_t* data, std::size_t size);

} // namespace Kestu::Fuzz

// Aborts with the failed condition; unlike assert it stays on in release builds.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::Kestu::Fuzz::CheckFailed(#condition, __FILE__, __LINE__);                            \
    } while (false)

namespace Kestu::Fuzz {
[[noreturn]] void CheckFailed(const char* condition, const char* file, int line);
}
