/*
 * Converts the archive header between its fields and its bytes, and names zlib results for the
 * log. Parse and Serialize have to agree on every offset.
 */
#include "engine/vfs/archive_format.h"

#include <cstring>

#include <zlib.h>

namespace vfs::arc {

// Reads the first 24 of the header's 36 bytes and tests none of the values; judging them is left
// to the caller.
void Header::Parse(const uint8_t* bytes)
{
    magic = GetU32(bytes);
    version = GetU32(bytes + 4);
    count = GetU32(bytes + 8);
    directoryOffset = GetU32(bytes + 12);
    directoryStoredSize = GetU32(bytes + 16);
    directorySize = GetU32(bytes + 20);
}

void Header::Serialize(uint8_t* bytes) const
{
    // Clearing first makes the 12 bytes after the last field zero, whatever the buffer held.
    std::memset(bytes, 0, kHeaderSize);
    PutU32(bytes, magic);
    PutU32(bytes + 4, version);
    PutU32(bytes + 8, count);
    PutU32(bytes + 12, directoryOffset);
    PutU32(bytes + 16, directoryStoredSize);
    PutU32(bytes + 20, directorySize);
}

const char* ZlibResultName(int result)
{
    switch (result) {
    case Z_OK: return "Z_OK";
    case Z_STREAM_END: return "Z_STREAM_END";
    case Z_NEED_DICT: return "Z_NEED_DICT";
    case Z_ERRNO: return "Z_ERRNO";
    case Z_STREAM_ERROR: return "Z_STREAM_ERROR";
    case Z_DATA_ERROR: return "Z_DATA_ERROR";
    case Z_MEM_ERROR: return "Z_MEM_ERROR";
    case Z_BUF_ERROR: return "Z_BUF_ERROR";
    case Z_VERSION_ERROR: return "Z_VERSION_ERROR";
    default: return "Z_UNKNOWN_RESULT";
    }
}

} // namespace vfs::arc
