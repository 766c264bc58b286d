#pragma once
// Gives the pages of freed heap memory back to the system. The allocator
// keeps freed blocks for reuse, and after a large block has been freed it
// serves blocks of that size from the heap instead of mapping them: a room's
// pictures and items, freed when it is left, then stay in the process's
// resident memory for good unless the free pages are handed back.
namespace platform {

void ReturnFreeHeapMemory();

} // namespace platform
