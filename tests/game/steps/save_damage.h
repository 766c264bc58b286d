#pragma once
// A save file of the real program damaged at random places, and each
// damaged copy read by the game's own store as a start reads it: the
// store restores the backup or begins fresh with the reset message and a
// log line, and never crashes. The places fall half anywhere in the file,
// half inside the spans of the records under test.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/num/hash_string.h"
#include "game/data/wyr_game_rms.h"
#include "hom/minigames/save/hom_minigame_save_data.h"
#include "tests/game/game_run.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace gametest {

// Where the per-profile layout keeps the file's checksum.
constexpr size_t kChecksumOffset = 20;
const std::string kRestored = "Your profile has been corrupted and successfully restored from backup.";
const std::string kReset = "Your profile has been corrupted, and is being reset.";

// Bytes [begin, end) of a file.
struct Span {
    size_t begin = 0;
    size_t end = 0;
    bool Empty() const { return end <= begin; }
};

inline std::string AsText(uint32_t word) { return std::string(reinterpret_cast<const char*>(&word), 4); }

// From the first `from` to the end of the first `to` after it; empty when
// either is missing.
inline Span SpanBetween(const std::vector<uint8_t>& bytes, const std::string& from, const std::string& to,
                        size_t after = 0)
{
    const std::string file(bytes.begin(), bytes.end());
    const size_t begin = file.find(from, after);
    const size_t end = begin == std::string::npos ? std::string::npos : file.find(to, begin + from.size());
    if (end == std::string::npos)
        return {};
    return {begin, end + to.size()};
}

// The minigame block: its tag, then what follows up to the end mark of its
// last record.
inline Span MinigameBlock(const std::vector<uint8_t>& bytes)
{
    const std::string file(bytes.begin(), bytes.end());
    const size_t begin = file.find(AsText(hom::HOMMinigameSaveData::kBlockTag));
    const size_t end = file.rfind(AsText(hom::HOMMinigameSaveData::kEndMark));
    if (begin == std::string::npos || end == std::string::npos || end < begin)
        return {};
    return {begin, end + 4};
}

// What the menu tells a player whose save lost a part when it was read.
const std::string kLeftOut = "Part of the saved games could not be read and is left out. "
                             "The file that still holds it is kept beside the saved games.";

// The message the menu shows once it is up: its text read into `told`, its
// OK pressed, and back on the menu.
inline void AddToldOnTheMenu(Player& player, std::string& told)
{
    player.Add("the player told", [&told, &player] {
        if (!Shown("messagebox") || !Settled())
            return false;
        told = Widget("messagebox")->GetDisplayText();
        player.Click(Widget("btn_ok"));
        return true;
    });
    player.Add("the prompt gone", [] { return !Shown("messagebox") && OnMenu(); });
}

// Loads the folder's save as the program's start does; the message the
// player would see (empty when none). `look`, when given, sees the store
// once it has loaded.
inline std::string LoadSave(const std::string& folder, const std::string& name,
                            const std::function<void(WyrGameRMS&)>& look = {})
{
    WyrGameRMS store(folder, name);
    store.OnCreated();
    std::string shown;
    store.SetMessageHandler([&shown](const std::string&, const std::string& text) { shown = text; });
    store.Load();
    if (look)
        look(store);
    return shown;
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

inline std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file made consistent again after the damage, so that the readers
// behind the checksum meet it.
inline void Restamp(std::vector<uint8_t>& bytes)
{
    if (bytes.size() < kChecksumOffset + 4)
        return;
    std::memset(bytes.data() + kChecksumOffset, 0, 4);
    const uint32_t sum = num::HashBytes(bytes.data(), bytes.size());
    std::memcpy(bytes.data() + kChecksumOffset, &sum, 4); // little-endian, as the file is
}

// Damage from a seeded generator: half of the places anywhere in the
// file, half in one of the spans.
class SaveDamager {
public:
    SaveDamager(uint32_t seed, std::vector<Span> spans) : random(seed), spans_(std::move(spans)) {}

    size_t At(size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(random); }

    // A place in a file of the size, which holds every span.
    size_t Place(size_t size)
    {
        if (random() % 2 == 0)
            return At(size);
        return InSpans();
    }

    // A place inside one of the spans.
    size_t InSpans()
    {
        const Span& span = spans_.size() == 1 ? spans_.front() : spans_[At(spans_.size())];
        return span.begin + At(span.end - span.begin);
    }

    // Bytes changed at random places, or the file cut short at one.
    std::vector<uint8_t> Damage(std::vector<uint8_t> bytes)
    {
        if (random() % 4 == 0) {
            bytes.resize(Place(bytes.size()));
            return bytes;
        }
        const int changes = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < changes; ++i)
            bytes[Place(bytes.size())] ^= static_cast<uint8_t>(1 + random() % 255);
        return bytes;
    }

    // One to three bytes changed inside the spans only.
    std::vector<uint8_t> DamageSpans(std::vector<uint8_t> bytes)
    {
        const int changes = 1 + static_cast<int>(random() % 3);
        for (int i = 0; i < changes; ++i)
            bytes[InSpans()] ^= static_cast<uint8_t>(1 + random() % 255);
        return bytes;
    }

    std::mt19937 random;

private:
    std::vector<Span> spans_;
};

// Of the copies whose damage the readers met behind an intact checksum.
struct DamageTally {
    int refused = 0;    // begun fresh
    int readAnyway = 0; // read as data
};

// Copies of the good file, damaged by the damager, each read by a store as
// a start reads it; `intact` sees the store after each load that must give
// back the good file. A third of the copies have their checksum broken by
// the damage and an intact backup, a third a damaged backup too, and a
// third a checksum stamped after the damage.
inline DamageTally LoadDamagedCopies(const std::vector<uint8_t>& good, const std::string& name, SaveDamager& damager,
                                     int copies, const std::function<bool(WyrGameRMS&)>& intact)
{
    testkit::TempDir folder;
    const std::string savePath = folder.Join(name);
    const std::string backupPath = savePath + "_";
    // A line of the store's that ends a load that did not read the file.
    auto logged = [](const testkit::LogCapture& log, std::initializer_list<const char*> lines) {
        return std::any_of(lines.begin(), lines.end(), [&log](const char* line) { return log.Contains(line); });
    };

    // The intact file reads back whole.
    WriteBytes(savePath, good);
    bool whole = false;
    EXPECT_EQ(LoadSave(folder.Path(), name, [&](WyrGameRMS& store) { whole = intact(store); }), "");
    EXPECT_TRUE(whole) << "the intact file";

    DamageTally tally;
    testkit::LogCapture capture; // the store's complaints stay out of the test's output
    for (int copy = 0; copy < copies; ++copy) {
        SCOPED_TRACE("copy " + std::to_string(copy));
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove(entry.path());
        capture.Clear();
        const int kind = copy % 3;
        std::vector<uint8_t> damaged = damager.Damage(good);
        if (kind == 2)
            Restamp(damaged);
        WriteBytes(savePath, damaged);
        // The backup is intact, except for a third of the copies where it
        // is damaged too.
        WriteBytes(backupPath, kind == 1 ? damager.Damage(good) : good);

        whole = false;
        const std::string shown = LoadSave(folder.Path(), name, [&](WyrGameRMS& store) { whole = intact(store); });
        switch (kind) {
        case 0: // the checksum finds the damage: the backup comes back whole
            EXPECT_EQ(shown, kRestored);
            EXPECT_TRUE(logged(capture, {"Savegame successfully restored from backup"})) << capture.All();
            EXPECT_TRUE(ReadBytes(savePath) == good);
            EXPECT_TRUE(whole);
            break;
        case 1: // nothing usable: a fresh start, and the player is told
            EXPECT_EQ(shown, kReset);
            EXPECT_TRUE(logged(capture, {"Restoring savegame from backup failed", "Cannot find backup file",
                                         "Savegame could not be read; kept as"}))
                << capture.All();
            break;
        default: // the readers meet the damage: a refused file begins fresh
            EXPECT_TRUE(shown.empty() || shown == kReset) << shown;
            if (shown == kReset) {
                ++tally.refused;
                EXPECT_TRUE(logged(capture, {"Savegame could not be read; kept as"})) << capture.All();
                // Neither the backup nor the refused file is lost.
                EXPECT_TRUE(ReadBytes(backupPath) == good);
                EXPECT_TRUE(ReadBytes(savePath + ".bad") == damaged);
            }
            tally.readAnyway += shown.empty();
            break;
        }
    }
    return tally;
}

// Up to `wanted` copies damaged inside the spans only, checksum stamped,
// that a store reads without a message and in which `kept` still finds
// what it looks for.
inline std::vector<std::vector<uint8_t>> ReadableDamagedCopies(const std::vector<uint8_t>& good,
                                                               const std::string& name, SaveDamager& damager,
                                                               size_t wanted,
                                                               const std::function<bool(WyrGameRMS&)>& kept)
{
    std::vector<std::vector<uint8_t>> copies;
    testkit::TempDir folder;
    testkit::LogCapture capture;
    for (int tries = 0; tries < 2000 && copies.size() < wanted; ++tries) {
        std::vector<uint8_t> damaged = damager.DamageSpans(good);
        Restamp(damaged);
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove_all(entry.path());
        WriteBytes(folder.Join(name), damaged);
        bool found = false;
        if (LoadSave(folder.Path(), name, [&](WyrGameRMS& store) { found = kept(store); }).empty() && found)
            copies.push_back(std::move(damaged));
    }
    return copies;
}

} // namespace gametest
