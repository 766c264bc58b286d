// The game's save store writing a fixture set of players (PLAYERS profiles,
// one by default as most players have, each with twenty keywords) beside the floor: the least a crash-safe
// write of the same bytes does (a temporary file written and synced, renamed
// over the save, the folder synced). Runs alternate, SAVES saves each; the
// medians of the time per save and their ratio are printed.
//
//   bench save                SAVES (50) saves per run, RUNS (3) runs, PLAYERS (1)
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

// The minimal crash-safe replacement of the file at `path` by `bytes`.
bool WriteSafely(const std::filesystem::path& path, const std::vector<char>& bytes)
{
    const std::string temp = path.string() + ".tmp";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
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

// Milliseconds per save over `saves` calls of `save`, and of them the CPU
// time; negative on failure.
struct SaveTime {
    double wallMs = -1, cpuMs = -1;
};

template <typename Save>
SaveTime TimeSaves(uint32_t saves, Save save)
{
    const double start = bench::Seconds(CLOCK_MONOTONIC), cpu = bench::Seconds(CLOCK_THREAD_CPUTIME_ID);
    for (uint32_t i = 0; i < saves; ++i)
        if (!save())
            return {};
    return {(bench::Seconds(CLOCK_MONOTONIC) - start) * 1000.0 / saves,
            (bench::Seconds(CLOCK_THREAD_CPUTIME_ID) - cpu) * 1000.0 / saves};
}

int RunSave(const std::vector<std::string>&)
{
    const uint32_t saves = bench::EnvNumber("SAVES", 50);
    const uint32_t runs = bench::EnvNumber("RUNS", 3);
    const int32_t players = static_cast<int32_t>(std::min<uint32_t>(bench::EnvNumber("PLAYERS", 1), GameRMS::kMaxProfiles));
    // Beside the other workloads' folders, on the disk a player's save is on.
    const std::filesystem::path base = std::filesystem::temp_directory_path() / "quillfen-bench-save";
    std::filesystem::remove_all(base);
    const std::filesystem::path ours = base / "store", floor = base / "floor";
    std::filesystem::create_directories(ours);
    std::filesystem::create_directories(floor);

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
    const std::filesystem::path floorFile = floor / "save.dat";

    std::vector<double> mine, least, mineCpu, leastCpu;
    for (uint32_t run = 0; run < runs; ++run) {
        const SaveTime m = TimeSaves(saves, [&store] { return store.Save(); });
        const SaveTime f = TimeSaves(saves, [&] { return WriteSafely(floorFile, bytes); });
        if (m.wallMs < 0 || f.wallMs < 0) {
            std::fprintf(stderr, "save: a save failed\n");
            return 1;
        }
        std::printf("  run save bytes=%zu saves=%u store_ms=%.3f floor_ms=%.3f cpu_ms: store=%.3f floor=%.3f\n",
                    bytes.size(), saves, m.wallMs, f.wallMs, m.cpuMs, f.cpuMs);
        std::fflush(stdout);
        mine.push_back(m.wallMs);
        least.push_back(f.wallMs);
        mineCpu.push_back(m.cpuMs);
        leastCpu.push_back(f.cpuMs);
    }
    double load[3] = {};
    if (getloadavg(load, 3) > 0)
        std::printf("save: load average %.2f over %ld processors\n", load[0], sysconf(_SC_NPROCESSORS_ONLN));
    const double m = Median(mine), f = Median(least);
    std::printf("save bytes=%zu runs=%u store_ms=%.3f floor_ms=%.3f cpu_ms: store=%.3f floor=%.3f ratio store/floor=%.2f\n",
                bytes.size(), runs, m, f, Median(mineCpu), Median(leastCpu), m / f);
    store.Shutdown();
    std::filesystem::remove_all(base);
    return 0;
}

const bench::Registrar kSave("save", "the save store's save of a player beside a minimal crash-safe write",
                             &RunSave);

} // namespace
