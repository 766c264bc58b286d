// Arbitrary bytes as the minigame save block, with every framework record
// kind registered: the block reads or is refused within its bytes; a block
// that reads writes out as one that reads to the same bytes again. The
// bytes are also read as the plan of a block whose records have well-formed
// heads and chunks, so that the payload readers of every kind are reached:
// per record a kind, a profile, a payload length and the payload, in which
// a byte 0xFE stands for a whole text field.
#include <algorithm>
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

const char* const kKinds[] = {"colordrop", "ho_normal", "ho_subset", "ho_inv", "timer", "pictureswap", "mystery"};

void Put32(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutText(std::string& out, const std::string& text)
{
    std::string field(250, '\0');
    field.replace(0, std::min<size_t>(text.size(), 249), text.substr(0, 249));
    out += field;
}

std::string Planned(const uint8_t* data, size_t size)
{
    size_t at = 0;
    const auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
    std::string block;
    Put32(block, 0x484D4701);
    const uint32_t count = next() % 4;
    Put32(block, count);
    for (uint32_t r = 0; r < count; ++r) {
        PutText(block, kKinds[next() % (sizeof kKinds / sizeof kKinds[0])]);
        PutText(block, "row");
        Put32(block, next() % 3);
        std::string payload;
        for (uint32_t n = next(); n > 0 && at < size; --n) {
            const uint8_t byte = next();
            if (byte == 0xFE)
                PutText(payload, std::string(1, static_cast<char>('a' + next() % 3)));
            else
                payload += static_cast<char>(byte);
        }
        Put32(block, 0x43484E4B);
        Put32(block, static_cast<uint32_t>(8 + payload.size() + 4));
        block += payload;
        Put32(block, 0x454F4301);
    }
    return block;
}

void Check(const std::string& bytes)
{
    if (!ReadBlock(bytes))
        return;
    const std::string once = Written();
    if (!ReadBlock(once)) {
        std::fprintf(stderr, "A block written from what was read does not read\n");
        std::abort();
    }
    if (Written() != once) {
        std::fprintf(stderr, "A block read back writes other bytes\n");
        std::abort();
    }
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
    Check(std::string(reinterpret_cast<const char*>(data), size));
    Check(Planned(data, size));
    return 0;
}
