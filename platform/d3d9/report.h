#pragma once
// Problems the drawing device finds on its own (a shader the driver refuses,
// a state value it does not reproduce, a call from the wrong thread) go to
// one sink. By default they are written to standard error; the renderer
// routes them into the engine's log.
#include <string>

namespace d3d9 {

enum class Severity { Warning, Error };

using ReportSink = void (*)(Severity severity, const char* text);

// Null restores the default sink.
void SetReportSink(ReportSink sink);
void Report(Severity severity, const std::string& text);

} // namespace d3d9
