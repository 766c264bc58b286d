#include "engine/util/main_thread.h"

#include <unistd.h>

namespace util {

// On Linux the first thread's id is the process id.
bool IsMainThread() { return gettid() == getpid(); }

} // namespace util
