#pragma once
// The interface's unlock level, which a tutorial raises step by step: 0
// when a tutorial whose data uses levels starts, a step's UILevel while the
// step runs, and -1 (everything unlocked) when it ends. No widget of this
// program registers a level of its own yet, so the level is all it keeps.
// Process-wide, built at first use. Main thread only.
#include <cstdint>

namespace ui {

class UIEnabler {
public:
    static UIEnabler& Get();

    // The level becomes `level`, except that -1 (unlock everything) keeps
    // a level already set.
    void SetLevel(int32_t level);
    // -1 until a level is set.
    int32_t GetLevel() const { return level_; }

private:
    UIEnabler() = default;

    int32_t level_ = -1;
};

} // namespace ui
