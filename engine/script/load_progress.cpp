#include "engine/script/load_progress.h"

#include <atomic>

namespace script {

namespace {
// Preloading reports from the loading screen's worker thread.
std::atomic<LoadProgressReporter> g_reporter{nullptr};
}

void SetLoadProgressReporter(LoadProgressReporter reporter)
{
    g_reporter.store(reporter);
}

void ReportLoadProgress()
{
    if (const LoadProgressReporter reporter = g_reporter.load())
        reporter();
}

} // namespace script
