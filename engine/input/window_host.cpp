/*
 * Keeps one process-wide host pointer, null until a host is installed.
 */
#include "engine/input/window_host.h"

namespace input {

namespace {
WindowHost* g_host = nullptr;
} // namespace

WindowHost* GetWindowHost() { return g_host; }

void SetWindowHost(WindowHost* host) { g_host = host; }

} // namespace input
