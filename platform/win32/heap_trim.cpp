/*
 * Has malloc_trim release free heap pages, keeping no spare at the top.
 */
#include "platform/win32/heap_trim.h"

#include <malloc.h>

namespace platform {

void ReturnFreeHeapMemory() { malloc_trim(0); }

} // namespace platform
