#pragma once
// The debugger output channel. There is no debugger pane here: when switched
// on, the text goes to standard error unchanged.

namespace platform {

void DebugOutput(const char* text);
void SetDebugOutputEnabled(bool on);
bool DebugOutputEnabled();

} // namespace platform
