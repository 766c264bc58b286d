#pragma once
// Collects the log's entries while it lives, for tests that check what was
// logged. Entries reach it even while the log file is closed. Captures nest:
// only the innermost one collects.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class LogCapture {
public:
    struct Line {
        int32_t level;
        std::string text; // as the log delivers it, with its tags
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // How many lines hold the fragment; level -1 means any level.
    int Count(const std::string& fragment, int32_t level = -1) const;
    bool Contains(const std::string& fragment, int32_t level = -1) const { return Count(fragment, level) > 0; }
    // Every line, one after the other, for failure messages.
    std::string All() const;
    // The messages of the lines at the level (-1: every level), without the
    // source before them and the level after them (the log writes
    // "source(line)> message  [LEVEL]").
    std::vector<std::string> Messages(int32_t level = -1) const;
    void Clear() { lines_.clear(); }

private:
    static void Collect(int32_t level, const char* text, void* user);

    std::vector<Line> lines_;
    LogCapture* outer_;
    bool queued_;
};

} // namespace testkit
