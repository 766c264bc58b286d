// Arbitrary bytes as the minigame save block, with every framework record
// kind registered: the block reads or is refused within its bytes; a block
// that reads writes out as one that reads to the same bytes again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/util/abstract_file.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/minigames/save/hom_minigame_save_data.h"

namespace {

std::string Written()
{
    util::MemoryFile file;
    file.Open("", util::FILE_WRITE);
    if (!hom::HOMMinigameSaveData::Instance().Write(file))
        std::abort();
    return std::string(reinterpret_cast<const char*>(file.GetData()), file.GetSize());
}

bool ReadBlock(const std::string& bytes)
{
    vfs::FileData data;
    uint8_t* block = data.Allocate(static_cast<uint32_t>(bytes.size()));
    if (!bytes.empty())
        std::memcpy(block, bytes.data(), bytes.size());
    const bool read = hom::HOMMinigameSaveData::Instance().LoadGlobal(data);
    if (data.Position() > data.Size())
        std::abort();
    return read;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    util::Log::Instance().queueWhileClosed = false;
    for (const char* kind : {"colordrop", "ho_normal", "ho_slave", "ho_subset", "ho_sequence", "ho_inv", "timer",
                             "traceline", "musicnotes", "untangle", "pictureswap", "partswap"})
        hom::HOMMinigameSaveData::Instance().RegisterKind(kind);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!ReadBlock(std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    const std::string once = Written();
    if (!ReadBlock(once)) {
        std::fprintf(stderr, "A block written from what was read does not read\n");
        std::abort();
    }
    if (Written() != once) {
        std::fprintf(stderr, "A block read back writes other bytes\n");
        std::abort();
    }
    return 0;
}
