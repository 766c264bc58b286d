#pragma once
// The name hash behind every keyed container, and its byte-block twin used
// as the checksum of saved data.
#include <cstddef>
#include <cstdint>
#include <string>

namespace num {

// Bytes are widened as signed chars; with ignoreCase only 'a'..'z' change.
uint32_t HashString(const char* text, bool ignoreCase);
inline uint32_t HashString(const std::string& text, bool ignoreCase)
{
    return HashString(text.c_str(), ignoreCase);
}

// Bytes are taken unsigned; zero bytes count like any other.
uint32_t HashBytes(const void* data, size_t count);

} // namespace num
