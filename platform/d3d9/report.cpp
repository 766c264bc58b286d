/*
 * Holds the process-wide sink and pixel count in two atomics, so threads share them without a
 * lock.
 */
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
std::atomic<uint64_t> g_shadedPixels{0};

} // namespace

// The stored sink is never null, so Report calls it unchecked.
void SetReportSink(ReportSink sink) { g_sink.store(sink ? sink : &ToStandardError); }

// Runs on the caller's thread; a sink keeping the text must copy it.
void Report(Severity severity, const std::string& text) { g_sink.load()(severity, text.c_str()); }

uint64_t ShadedPixels() { return g_shadedPixels.load(std::memory_order_relaxed); }

void AddShadedPixels(uint64_t pixels) { g_shadedPixels.fetch_add(pixels, std::memory_order_relaxed); }

} // namespace d3d9
