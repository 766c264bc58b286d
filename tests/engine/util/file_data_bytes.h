#pragma once
// File data filled from bytes held in the test, as a loader would fill it.
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/vfs/file_data.h"

namespace utiltest {

inline void Load(vfs::FileData& data, const std::vector<uint8_t>& bytes)
{
    uint8_t* block = data.Allocate(static_cast<uint32_t>(bytes.size()));
    if (!bytes.empty())
        std::memcpy(block, bytes.data(), bytes.size());
}

} // namespace utiltest
