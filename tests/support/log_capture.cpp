/*
 * Hooks a capture object into the process-wide log and gathers the entries it delivers until the
 * object is destroyed. Live captures form a chain through outer_ with g_innermost at its head, and
 * the user pointer registered with Collect names the one that receives. The destructor hands the
 * listener back to the outer capture, so captures must go in the reverse order of their creation.
 */
#include "tests/support/log_capture.h"

#include "engine/util/log.h"

namespace testkit {

namespace {
LogCapture* g_innermost = nullptr;
}

LogCapture::LogCapture() : outer_(g_innermost)
{
    util::Log& log = util::Log::Instance();
    // With no log file open, entries would wait in the queue and reach no
    // listener.
    queued_ = log.queueWhileClosed;
    log.queueWhileClosed = false;
    g_innermost = this;
    log.AddListener(&LogCapture::Collect, this); // replaces an outer capture's slot
}

LogCapture::~LogCapture()
{
    util::Log& log = util::Log::Instance();
    g_innermost = outer_;
    if (outer_)
        log.AddListener(&LogCapture::Collect, outer_);
    else
        log.RemoveListener(&LogCapture::Collect);
    log.queueWhileClosed = queued_;
}

void LogCapture::Collect(int32_t level, const char* text, void* user)
{
    static_cast<LogCapture*>(user)->lines_.push_back({level, text ? text : ""});
}

int LogCapture::Count(const std::string& fragment, int32_t level) const
{
    int n = 0;
    for (const Line& line : lines_)
        if ((level < 0 || line.level == level) && line.text.find(fragment) != std::string::npos)
            ++n;
    return n;
}

std::string LogCapture::All() const
{
    std::string all;
    for (const Line& line : lines_)
        all += line.text;
    return all;
}

std::vector<std::string> LogCapture::Messages(int32_t level) const
{
    std::vector<std::string> messages;
    for (const Line& line : lines_) {
        if (level >= 0 && line.level != level)
            continue;
        // For "a(3)> hi  [INFO]" from is 4 and to is 8, so two characters from index 6 are taken:
        // "hi". An entry without both marks in that order is returned whole.
        const size_t from = line.text.find("> ");
        const size_t to = line.text.rfind("  [");
        messages.push_back(from == std::string::npos || to == std::string::npos || to < from
                               ? line.text
                               : line.text.substr(from + 2, to - from - 2));
    }
    return messages;
}

} // namespace testkit
