#pragma once
// Problems the drawing device finds on its own (a shader the driver refuses,
// a state value it does not reproduce, a call from the wrong thread) go to
// one sink. By default they are written to standard error; the renderer
// routes them into the engine's log.
//
// Beside them, counts the stand-in keeps over the process's life for
// measuring what drawing costs.
#include <cstdint>
#include <string>

namespace d3d9 {

enum class Severity { Warning, Error };

using ReportSink = void (*)(Severity severity, const char* text);

// Null restores the default sink.
void SetReportSink(ReportSink sink);
void Report(Severity severity, const std::string& text);

// Pixels shaded drawing kept pictures from their records, a pixel once for
// each draw that reaches it (a quad's pixels, another draw's box), so far:
// what a software rasteriser's frame costs follows them.
uint64_t ShadedPixels();
void AddShadedPixels(uint64_t pixels);

} // namespace d3d9
