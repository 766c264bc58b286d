#include "platform/win32/debug_output.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
// Switched on from the start when QUILLFEN_DEBUG_OUTPUT is set to anything but "0".
bool InitialState()
{
    const char* v = std::getenv("QUILLFEN_DEBUG_OUTPUT");
    return v && *v && v[0] != '0';
}
std::atomic<bool> g_enabled{InitialState()};
} // namespace

void DebugOutput(const char* text)
{
    if (g_enabled.load(std::memory_order_relaxed) && text)
        std::fputs(text, stderr);
}

void SetDebugOutputEnabled(bool on) { g_enabled.store(on); }
bool DebugOutputEnabled() { return g_enabled.load(); }

} // namespace platform
