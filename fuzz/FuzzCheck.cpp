/*
 * Prints the failed FUZZ_CHECK condition with its file and line to stderr, then aborts the
 * process.
 */
#include "FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

namespace Kestu::Fuzz {

void CheckFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: FUZZ_CHECK(%s) failed\n", file, line, condition);
    std::abort();
}

} // namespace Kestu::Fuzz
