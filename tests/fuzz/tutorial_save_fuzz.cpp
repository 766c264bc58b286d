// Arbitrary bytes as the tutorial progress of the save file, read as the
// block of every profile and as one profile's chunk: reading must neither
// crash nor read past the bytes nor hang on a count from the data; what
// reads writes bytes that read back and write the same bytes again.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/save/hom_tutorial_save_data.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int32_t kProfile = 3;

bool Read(const uint8_t* data, size_t size, const std::function<bool(vfs::FileData&)>& read)
{
    vfs::FileData buffer;
    uint8_t* bytes = buffer.Allocate(static_cast<uint32_t>(size));
    std::copy(data, data + size, bytes);
    const bool ok = read(buffer);
    if (buffer.Position() > buffer.Size())
        __builtin_trap();
    return ok;
}

Bytes Written(const std::function<bool(util::AbstractFile&)>& write)
{
    util::MemoryFile out;
    out.Open("memory", util::FILE_WRITE);
    if (!write(out))
        __builtin_trap();
    return Bytes(out.GetData(), out.GetData() + out.GetSize());
}

// Read, written, read again and written again: the two writes agree.
void RoundTrip(const uint8_t* data, size_t size, const std::function<bool(vfs::FileData&)>& read,
               const std::function<bool(util::AbstractFile&)>& write)
{
    hom::HOMTutorialSaveData::Get().ResetAll();
    if (!Read(data, size, read))
        return;
    const Bytes first = Written(write);
    hom::HOMTutorialSaveData::Get().ResetAll();
    if (!Read(first.data(), first.size(), read) || Written(write) != first)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The log stays closed: its lines must not pile up across runs.
    util::Log::Instance().queueWhileClosed = false;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hom::HOMTutorialSaveData& saved = hom::HOMTutorialSaveData::Get();
    RoundTrip(
        data, size, [&](vfs::FileData& buffer) { return saved.ReadAll(buffer); },
        [&](util::AbstractFile& file) { return saved.WriteAll(file); });
    RoundTrip(
        data, size, [&](vfs::FileData& buffer) { return saved.ReadProfile(buffer, kProfile); },
        [&](util::AbstractFile& file) { return saved.WriteProfile(file, kProfile); });
    // Deleting the profile leaves its records with the one before.
    saved.DeleteProfile(kProfile - 1);
    if (!saved.GetProfile(kProfile).empty())
        __builtin_trap();
    return 0;
}
