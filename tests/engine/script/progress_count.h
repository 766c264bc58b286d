#pragma once
// A load progress reporter that counts its calls, as the loading bar would
// advance; a test sets the count to 0 before it loads.

namespace scripttest {

inline int g_progress = 0;

inline void CountProgress()
{
    ++g_progress;
}

} // namespace scripttest
