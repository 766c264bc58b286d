#pragma once
// The timed entries one cutscene or character file may give all its
// objects, tracks, actors and layers together: keys, actor frames and
// animation frames. Each entry costs some tens of table reads and a record
// that lives with the effect, and a file of millions (a table built in a
// loop) would take seconds and gigabytes to read: past the budget the
// entries are left out, the first row cut short logged. Real content
// stays far below it. Main thread only.
#include <cstdint>
#include <string>
#include <utility>

namespace cutscene {

class FileKeyBudget {
public:
    static constexpr int32_t kMaxFileKeys = 4096;

    explicit FileKeyBudget(std::string file) : file_(std::move(file)) {}

    // How many of the row's wanted entries it may read, taken from what is
    // left; the first row given fewer than it wants is logged.
    int32_t Take(int32_t wanted, const std::string& row);
    int32_t Left() const { return left_; }

private:
    std::string file_;
    int32_t left_ = kMaxFileKeys;
    bool reported_ = false;
};

} // namespace cutscene
