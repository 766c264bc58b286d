#pragma once
// The design tables the game reads before its first room, in the order it
// reads them. The loading screen's ticks before the hand-over read them a
// share at a time, so that the hand-over's tick, which also builds every
// screen, finds them read and draws its next frame sooner; what is left is
// read at the hand-over. A table is read once a run: one whose file is
// missing or broken logs why at that read and stays as it was read.
#include <cstddef>

class WyrTableWarmUp {
public:
    // The loading screen has at least this many ticks before the hand-over
    // in which its preload worker does not run: one of the boot pages, the
    // one the preload starts in and the one after its last entry.
    static constexpr size_t kShares = 3;

    // Reads the next tables not read yet, at most a share of them; the
    // number read.
    size_t ReadShare();
    // Reads every table not read yet.
    void ReadRest();
    size_t ReadCount() const { return next_; }

    static size_t TableCount();
    static size_t ShareSize();

private:
    size_t next_ = 0;
};
