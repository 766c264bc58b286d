#include "platform/d3d9/report.h"

#include <atomic>
#include <cstdio>

namespace d3d9 {

namespace {

void ToStandardError(Severity severity, const char* text)
{
    std::fprintf(stderr, "d3d9 %s: %s\n", severity == Severity::Error ? "error" : "warning", text);
}

std::atomic<ReportSink> g_sink{&ToStandardError};

} // namespace

void SetReportSink(ReportSink sink) { g_sink.store(sink ? sink : &ToStandardError); }

void Report(Severity severity, const std::string& text) { g_sink.load()(severity, text.c_str()); }

} // namespace d3d9
