// The archive workload: a generated content set of text and pictures is
// packed with arctool, and every entry is read through the file system.
// The floor it is compared with is the least work that yields the same
// bytes: the archive held in memory, each compressed entry inflated with
// zlib and each stored one copied, all into one reused buffer.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <zlib.h>

#include "engine/vfs/archive.h"
#include "engine/vfs/file_data.h"
#include "engine/vfs/vfs.h"
#include "platform/d3dx9/png_codec.h"
#include "tools/bench/bench.h"
#include "tools/bench/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kSetBytes = 200ull << 20;
constexpr uint32_t kTextFiles = 1600;
constexpr uint32_t kPictures = 561;
constexpr int kRounds = 3;

// A folder under the system's temporary folder, removed with its contents.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/bench_archive_XXXXXX";
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        if (!path_.empty())
            fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

bool WriteWhole(const fs::path& path, const void* bytes, size_t size)
{
    std::ofstream file(path, std::ios::binary);
    file.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    return static_cast<bool>(file);
}

bool ReadWhole(const fs::path& path, std::vector<uint8_t>& bytes)
{
    std::error_code ec;
    const uintmax_t size = fs::file_size(path, ec);
    if (ec)
        return false;
    bytes.resize(size);
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    return static_cast<bool>(file);
}

// Script-like text: tables of words and numbers, which deflate shrinks
// several times over, as it does the game's Lua and layout files.
std::string MakeText(size_t size, std::mt19937& rng)
{
    static const char* const kWords[] = {"hall",  "lamp",   "key",    "door",  "mirror", "clock", "vase",
                                         "chest", "candle", "letter", "stair", "garden", "quill", "ring"};
    std::uniform_int_distribution<size_t> word(0, std::size(kWords) - 1);
    std::uniform_int_distribution<int> number(0, 1023);
    std::string text;
    text.reserve(size + 128);
    char line[160];
    for (uint32_t item = 0; text.size() < size; ++item) {
        std::snprintf(line, sizeof line, "item_%u = { name = \"%s_%s\", x = %d, y = %d, layer = %d },\n", item,
                      kWords[word(rng)], kWords[word(rng)], number(rng), number(rng), number(rng) % 8);
        text += line;
    }
    text.resize(size);
    return text;
}

// A PNG of `side` pixels square: noise, which no compressor shrinks, or a
// smooth gradient with bands, which the PNG itself already shrinks.
bool MakePicture(uint32_t side, bool noisy, std::mt19937& rng, std::vector<uint8_t>& png)
{
    std::vector<uint8_t> bgra(size_t(side) * side * 4);
    for (uint32_t y = 0; y < side; ++y) {
        for (uint32_t x = 0; x < side; ++x) {
            uint8_t* p = &bgra[(size_t(y) * side + x) * 4];
            if (noisy) {
                const uint32_t r = rng();
                std::memcpy(p, &r, 4);
            } else {
                p[0] = static_cast<uint8_t>(x * 255 / side);
                p[1] = static_cast<uint8_t>(y * 255 / side);
                p[2] = static_cast<uint8_t>(((x / 16 + y / 16) % 2) * 200);
                p[3] = 255;
            }
        }
    }
    const d3dx9::ImageView view{bgra.data(), side, side, side * 4, true};
    return d3dx9::EncodePng(view, &png) == d3dx9::Result::Ok;
}

// Pictures first, two in three of them noise; text files of sizes spread
// evenly on a log scale (about half of them small enough to be cached) fill the
// rest of the set's bytes. Returns the bytes written, 0 on failure.
uint64_t GenerateSet(const fs::path& folder)
{
    std::mt19937 rng(20240611);
    std::error_code ec;
    fs::create_directories(folder / "pictures", ec);
    fs::create_directories(folder / "texts", ec);

    uint64_t total = 0;
    std::uniform_int_distribution<uint32_t> side(64, 400);
    std::vector<uint8_t> png;
    for (uint32_t i = 0; i < kPictures; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "picture_%03u.png", i);
        if (!MakePicture(side(rng), i % 3 != 2, rng, png) ||
            !WriteWhole(folder / "pictures" / name, png.data(), png.size()))
            return 0;
        total += png.size();
    }
    if (total >= kSetBytes)
        return 0;

    std::uniform_real_distribution<double> logSize(std::log(512.0), std::log(512.0 * 1024));
    std::vector<double> weights(kTextFiles);
    double weightSum = 0;
    for (double& w : weights)
        weightSum += (w = std::exp(logSize(rng)));
    const uint64_t textBytes = kSetBytes - total;
    uint64_t written = 0;
    for (uint32_t i = 0; i < kTextFiles; ++i) {
        const size_t size = i + 1 == kTextFiles ? size_t(textBytes - written)
                                                : size_t(double(textBytes) * weights[i] / weightSum);
        char name[32];
        std::snprintf(name, sizeof name, "text_%04u.lua", i);
        const std::string text = MakeText(size, rng);
        if (!WriteWhole(folder / "texts" / name, text.data(), text.size()))
            return 0;
        written += size;
    }
    return total + written;
}

struct Entry {
    std::string name;
    uint32_t offset = 0;
    uint32_t storedSize = 0;
    uint32_t size = 0;
    bool compressed = false;
};

// The archive's entries in file order, the order a reader of the whole set
// would take.
std::vector<Entry> ListEntries(const vfs::Archive& archive)
{
    std::vector<Entry> entries;
    for (const auto& item : archive.Entries()) {
        const vfs::Archive::FileEntry& e = *item.value;
        entries.push_back({e.Name(), e.Offset(), e.StoredSize(), e.Size(), e.IsCompressed()});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.offset < b.offset; });
    return entries;
}

// Wall time, and the time this thread spent on a processor: on a machine
// shared with other work the second is the steadier figure.
struct Times {
    double wall = 0;
    double cpu = 0;

    Times& operator+=(const Times& other)
    {
        wall += other.wall;
        cpu += other.cpu;
        return *this;
    }
};

class Stopwatch {
public:
    Stopwatch() : wall_(std::chrono::steady_clock::now()), cpu_(ThreadSeconds()) {}
    // The time since the last lap (or the start), and a new lap begins.
    Times Lap()
    {
        const auto wall = std::chrono::steady_clock::now();
        const double cpu = ThreadSeconds();
        const Times lap{std::chrono::duration<double>(wall - wall_).count(), cpu - cpu_};
        wall_ = wall;
        cpu_ = cpu;
        return lap;
    }

private:
    static double ThreadSeconds()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    }

    std::chrono::steady_clock::time_point wall_;
    double cpu_;
};

// The floor's work for one entry: its stored bytes, already in memory,
// inflated or copied into the one buffer.
bool InflateFloor(const std::vector<uint8_t>& image, const Entry& entry, std::vector<uint8_t>& buffer)
{
    const uint8_t* stored = image.data() + entry.offset;
    if (!entry.compressed) {
        std::memcpy(buffer.data(), stored, entry.size);
        return true;
    }
    uLongf length = entry.size;
    return uncompress(buffer.data(), &length, stored, entry.storedSize) == Z_OK && length == entry.size;
}

// One round over every entry: the floor's work and then a read through a
// file system mounted for the round (so that nothing comes from an earlier
// round's cache), entry by entry, so that a change in the machine's load
// falls on both alike. The caller's release of the bytes counts as part of
// the read. False when an entry fails either way.
bool TimeRound(const fs::path& archivePath, const std::vector<uint8_t>& image, const std::vector<Entry>& entries,
               std::vector<uint8_t>& buffer, Times& floor, Times& read)
{
    vfs::VFS vfs;
    if (!vfs.Mount(archivePath.string(), 0))
        return false;
    Stopwatch watch;
    for (const Entry& entry : entries) {
        if (!InflateFloor(image, entry, buffer))
            return false;
        floor += watch.Lap();
        {
            vfs::FileData data;
            if (!vfs.ReadFile(entry.name, data) || data.Size() != entry.size)
                return false;
        }
        read += watch.Lap();
    }
    return true;
}

// One untimed pass: every entry read through the file system equals the
// file it was packed from.
bool CheckContents(const fs::path& folder, const fs::path& archivePath, const std::vector<Entry>& entries)
{
    vfs::VFS vfs;
    if (!vfs.Mount(archivePath.string(), 0))
        return false;
    std::vector<uint8_t> original;
    for (const Entry& entry : entries) {
        vfs::FileData data;
        if (!vfs.ReadFile(entry.name, data) || !ReadWhole(folder / entry.name, original) ||
            data.Size() != original.size() || std::memcmp(data.Data(), original.data(), original.size()) != 0) {
            std::fprintf(stderr, "bench archive: %s does not read back as packed\n", entry.name.c_str());
            return false;
        }
    }
    return true;
}

// The rounds' times of one kind: median first, then each round's.
struct Series {
    std::vector<double> times;

    double Median() const
    {
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
    std::string Listed() const
    {
        std::string text;
        char one[32];
        for (double t : times) {
            std::snprintf(one, sizeof one, "%s%.3f", text.empty() ? "" : " ", t);
            text += one;
        }
        return text;
    }
};

void PrintLine(const char* what, const Series& wall, const Series& cpu)
{
    std::printf("archive: %-28s %.3f s wall (%s), %.3f s cpu (%s)\n", what, wall.Median(), wall.Listed().c_str(),
                cpu.Median(), cpu.Listed().c_str());
}

int RunArchive(const std::vector<std::string>&)
{
    ScratchFolder scratch;
    if (scratch.Path().empty()) {
        std::fprintf(stderr, "bench archive: cannot make a temporary folder\n");
        return 1;
    }
    const fs::path content = scratch.Path() / "content";
    const fs::path archivePath = scratch.Path() / "set.arc";
    const uint64_t setBytes = GenerateSet(content);
    if (setBytes == 0) {
        std::fprintf(stderr, "bench archive: cannot generate the content set\n");
        return 1;
    }
    if (!bench::PackWithArcTool(content, archivePath)) {
        std::fprintf(stderr, "bench archive: arctool could not pack the content set\n");
        return 1;
    }

    std::vector<Entry> entries;
    std::vector<uint8_t> image;
    {
        vfs::Archive archive;
        if (!archive.Load(archivePath.string()) || !ReadWhole(archivePath, image)) {
            std::fprintf(stderr, "bench archive: cannot read the packed archive\n");
            return 1;
        }
        entries = ListEntries(archive);
    }
    if (!CheckContents(content, archivePath, entries))
        return 1;

    uint32_t largest = 0, compressed = 0;
    for (const Entry& entry : entries) {
        largest = std::max(largest, entry.size);
        compressed += entry.compressed ? 1 : 0;
    }
    std::vector<uint8_t> buffer(largest);

    Series vfsWall, vfsCpu, floorWall, floorCpu;
    for (int round = 0; round < kRounds; ++round) {
        Times floor, read;
        if (!TimeRound(archivePath, image, entries, buffer, floor, read)) {
            std::fprintf(stderr, "bench archive: an entry failed to read\n");
            return 1;
        }
        floorWall.times.push_back(floor.wall);
        floorCpu.times.push_back(floor.cpu);
        vfsWall.times.push_back(read.wall);
        vfsCpu.times.push_back(read.cpu);
    }
    std::printf("archive: %zu entries (%u compressed), %.1f MiB of content in a %.1f MiB archive, medians of %d\n",
                entries.size(), compressed, double(setBytes) / (1 << 20), double(image.size()) / (1 << 20), kRounds);
    PrintLine("read through the file system", vfsWall, vfsCpu);
    PrintLine("zlib inflate floor", floorWall, floorCpu);
    std::printf("archive: reading runs at %.2f of the floor (wall), %.2f (cpu)\n",
                floorWall.Median() / vfsWall.Median(), floorCpu.Median() / vfsCpu.Median());
    return 0;
}

const bench::Registrar kArchive("archive", "read every entry of a packed 200 MiB set, beside a plain zlib inflate",
                                &RunArchive);

} // namespace
