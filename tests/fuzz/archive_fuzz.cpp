// Opens arbitrary bytes as an archive and reads every entry twice (the
// second read of a small entry comes from the cache), then runs the name
// searches. Archives come from outside: nothing here may crash or overrun.
//
// A mutated compressed directory almost never inflates, so each input is
// also tried a second way: the bytes after its header are taken as plain
// directory records and compressed here, which lets the fuzzer reach the
// entry checks and reads.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>
#include <zlib.h>

#include "engine/util/log.h"
#include "engine/vfs/archive.h"
#include "engine/vfs/archive_format.h"
#include "engine/vfs/file_data.h"

namespace {

std::string g_path;

void RemoveTempFile() { unlink(g_path.c_str()); }

// The reader works on files, so each input goes to one scratch file of this
// process, in memory when /dev/shm is there.
bool MakeTempFile()
{
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::getenv("TMPDIR");
    std::string pattern = std::string(folder ? folder : "/tmp") + "/archive_fuzz_XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        return false;
    close(fd);
    g_path = pattern;
    std::atexit(&RemoveTempFile);
    return true;
}

void Exercise(const uint8_t* data, size_t size)
{
    std::FILE* f = std::fopen(g_path.c_str(), "wb");
    if (!f)
        std::abort();
    if (size > 0)
        std::fwrite(data, 1, size, f);
    std::fclose(f);

    vfs::Archive archive;
    if (!archive.Load(g_path))
        return;
    std::vector<uint32_t> keys;
    for (const auto& item : archive.Entries())
        keys.push_back(item.key);
    for (uint32_t key : keys)
        for (int pass = 0; pass < 2; ++pass) {
            vfs::FileData out;
            if (archive.ReadEntry(key, out) && out.Data()[out.Size()] != 0)
                std::abort(); // the terminator after the bytes is promised
        }
    std::vector<std::string> names;
    archive.FindFiles("ui", "", names);
    archive.FindFilesContaining("a", "lua;png", names);
    uint32_t entries = 0, bytes = 0;
    archive.GetCacheStats(entries, bytes);
}

// The input with the records after its header compressed into a directory
// appended at its end; empty when there is no header.
std::vector<uint8_t> WithPackedDirectory(const uint8_t* data, size_t size)
{
    if (size < vfs::arc::kHeaderSize)
        return {};
    const size_t room = (size - vfs::arc::kHeaderSize) / vfs::arc::kRecordSize;
    const auto count = static_cast<uint32_t>(std::min<size_t>(vfs::arc::GetU32(data + 8), room));
    const uLong length = count * vfs::arc::kRecordSize;
    uLongf stored = compressBound(length);
    std::vector<uint8_t> image(data, data + size);
    image.resize(size + stored);
    if (compress2(image.data() + size, &stored, data + vfs::arc::kHeaderSize, length, 1) != Z_OK)
        return {};
    image.resize(size + stored);
    vfs::arc::PutU32(image.data() + 8, count);
    vfs::arc::PutU32(image.data() + 12, static_cast<uint32_t>(size));
    vfs::arc::PutU32(image.data() + 16, static_cast<uint32_t>(stored));
    vfs::arc::PutU32(image.data() + 20, static_cast<uint32_t>(length));
    return image;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // No log file is open: entries must not pile up in the waiting queue.
    util::Log::Instance().queueWhileClosed = false;
    if (!MakeTempFile()) {
        std::perror("archive_fuzz: mkstemp");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Exercise(data, size);
    const std::vector<uint8_t> packed = WithPackedDirectory(data, size);
    if (!packed.empty())
        Exercise(packed.data(), packed.size());
    return 0;
}
