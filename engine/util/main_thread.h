#pragma once
// The main thread is the process's first thread: it runs the window, the
// game loop and every per-frame pass. Worker threads only load.

namespace util {

bool IsMainThread();

} // namespace util
