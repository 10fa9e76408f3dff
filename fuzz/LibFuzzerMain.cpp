// libFuzzer's entry point for one target, chosen at build time by KESTU_FUZZ_ENTRY.

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Kestu::Fuzz::KESTU_FUZZ_ENTRY(data, size);
}
