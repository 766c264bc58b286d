// The game's save store writing a fixture set of players (PLAYERS profiles,
// one by default as most players have, each with twenty keywords) beside the
// floor: the least a crash-safe write of the same bytes does (a temporary
// file written and synced, renamed over the save, the folder synced), and
// beside it the same write that also keeps the previous file as a backup
// (renamed aside first), as the store does.
// Each save of the store is paired with one write of the floor, the two in
// turn first, so that a disk that is busy for a while slows both halves of
// the pairs it meets; the ratio printed is the median of the pairs' ratios,
// for the wall time and for the CPU time.
//
//   bench save                SAVES (50) pairs per run, RUNS (3) runs, PLAYERS (1)
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/data/wyr_game_rms.h"
#include "tools/bench/bench.h"
#include "tools/bench/game_meter.h"
#include "tools/bench/peer_compare.h"

namespace {

constexpr int32_t kKeywordsPerProfile = 20;
const char* const kNames[] = {"Ada", "Bo", "Cyd", "Dee", "Eli", "Fay", "Gus"};

std::vector<char> ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The minimal crash-safe replacement of the file at `path` by `bytes`; with
// a `backup` path the old file is first renamed to it, as the store keeps
// its previous save.
bool WriteSafely(const std::filesystem::path& path, const std::vector<char>& bytes,
                 const std::filesystem::path& backup = {})
{
    const std::string temp = path.string() + ".tmp";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (ok && !backup.empty())
        std::rename(path.c_str(), backup.c_str()); // none before the first write
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    const int folder = open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    ok = fsync(folder) == 0 && ok;
    close(folder);
    return ok;
}

double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// One save's wall and CPU milliseconds; negative when it failed.
struct SaveTime {
    double wallMs = -1, cpuMs = -1;
};

template <typename Save>
SaveTime TimeSave(Save save)
{
    const double start = bench::Seconds(CLOCK_MONOTONIC), cpu = bench::Seconds(CLOCK_THREAD_CPUTIME_ID);
    if (!save())
        return {};
    return {(bench::Seconds(CLOCK_MONOTONIC) - start) * 1000.0, (bench::Seconds(CLOCK_THREAD_CPUTIME_ID) - cpu) * 1000.0};
}

// The figures of a run of pairs, or of all of them: the medians of each
// side's times and of the pairs' ratios store / floor.
struct Pairs {
    std::vector<double> storeMs, floorMs, storeCpuMs, floorCpuMs, wallRatio, cpuRatio;

    void Add(const SaveTime& store, const SaveTime& floor)
    {
        storeMs.push_back(store.wallMs);
        floorMs.push_back(floor.wallMs);
        storeCpuMs.push_back(store.cpuMs);
        floorCpuMs.push_back(floor.cpuMs);
        wallRatio.push_back(store.wallMs / floor.wallMs);
        // A CPU clock too coarse to see the floor's write leaves no ratio.
        if (floor.cpuMs > 0)
            cpuRatio.push_back(store.cpuMs / floor.cpuMs);
    }
    void Print(const char* what, size_t bytes) const
    {
        std::printf("%s bytes=%zu pairs=%zu store_ms=%.3f floor_ms=%.3f ratio store/floor=%.2f cpu_ms: store=%.3f "
                    "floor=%.3f ratio store/floor=%.2f\n",
                    what, bytes, storeMs.size(), Median(storeMs), Median(floorMs), Median(wallRatio),
                    Median(storeCpuMs), Median(floorCpuMs), cpuRatio.empty() ? 0.0 : Median(cpuRatio));
        std::fflush(stdout);
    }
};

int RunSave(const std::vector<std::string>&)
{
    const uint32_t saves = bench::EnvNumber("SAVES", 50);
    const uint32_t runs = bench::EnvNumber("RUNS", 3);
    const int32_t players = static_cast<int32_t>(std::min<uint32_t>(bench::EnvNumber("PLAYERS", 1), GameRMS::kMaxProfiles));
    // Beside the other workloads' folders, on the disk a player's save is on;
    // named for this process, so that a run beside another never clears the
    // other's files under it.
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("quillfen-bench-save-" + std::to_string(getpid()));
    std::filesystem::remove_all(base);
    const std::filesystem::path ours = base / "store", floor = base / "floor", kept = base / "kept";
    std::filesystem::create_directories(ours);
    std::filesystem::create_directories(floor);
    std::filesystem::create_directories(kept);

    WyrGameRMS store(ours.string() + "/", "save.dat");
    store.OnCreated();
    store.Load();
    for (int32_t p = 0; p < players; ++p) {
        if (!store.AddProfile(kNames[p], "english", "")) {
            std::fprintf(stderr, "save: the fixture profile %s was refused\n", kNames[p]);
            return 1;
        }
        store.SelectProfile(p);
        for (int32_t k = 0; k < kKeywordsPerProfile; ++k)
            store.SetKeyword("bench_keyword_" + std::to_string(k), 0, nullptr);
    }
    if (!store.Save()) {
        std::fprintf(stderr, "save: the store did not save\n");
        return 1;
    }
    const std::vector<char> bytes = ReadAll(store.GetSavePath());
    const std::filesystem::path floorFile = floor / "save.dat", keptFile = kept / "save.dat";
    const auto saveStore = [&store] { return store.Save(); };
    const auto writeFloor = [&] { return WriteSafely(floorFile, bytes); };
    const auto writeKept = [&] { return WriteSafely(keptFile, bytes, kept / "save.dat_"); };

    Pairs all, allKept;
    for (uint32_t run = 0; run < runs; ++run) {
        Pairs pairs, keptPairs;
        for (uint32_t i = 0; i < saves; ++i) {
            SaveTime m, f, k;
            if (i % 2 == 0) {
                m = TimeSave(saveStore);
                f = TimeSave(writeFloor);
                k = TimeSave(writeKept);
            } else {
                k = TimeSave(writeKept);
                f = TimeSave(writeFloor);
                m = TimeSave(saveStore);
            }
            if (m.wallMs < 0 || f.wallMs < 0 || k.wallMs < 0) {
                std::fprintf(stderr, "save: a save failed\n");
                return 1;
            }
            pairs.Add(m, f);
            all.Add(m, f);
            keptPairs.Add(m, k);
            allKept.Add(m, k);
        }
        pairs.Print("  run save", bytes.size());
        keptPairs.Print("  run save_kept", bytes.size());
    }
    double load[3] = {};
    if (getloadavg(load, 3) > 0)
        std::printf("save: load average %.2f over %ld processors\n", load[0], sysconf(_SC_NPROCESSORS_ONLN));
    all.Print("save", bytes.size());
    allKept.Print("save_kept", bytes.size());
    store.Shutdown();
    std::filesystem::remove_all(base);
    return 0;
}

const bench::Registrar kSave("save", "the save store's save of a player beside a minimal crash-safe write",
                             &RunSave);

} // namespace
