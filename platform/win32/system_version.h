#pragma once
// The operating-system version record the engine's version tests read.
// There is no Windows version here: the stand-in answers a fixed record,
// that of the newest system the program's behaviour was chosen for
// (10.0), so every test of the kind "at least version x.y" holds.
#include <cstdint>

namespace platform {

struct SystemVersion {
    uint32_t major = 0;
    uint32_t minor = 0;
};

// Never fails; the record is fixed.
SystemVersion GetSystemVersion();

} // namespace platform
