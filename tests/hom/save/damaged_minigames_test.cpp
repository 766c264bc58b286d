// A save of three players whose minigame block is damaged: the block is
// read around the damage, so the players, their rooms, keywords, item
// states and every other section load whole, only the damaged minigame
// records are lost, the file is kept as ".bad" beside the save before a
// save can replace it, and the store reports the loss once (the next load
// of what it then saves is clean). Damage in a global section the reader
// cannot get through costs that section, not the players.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/num/hash_string.h"
#include "engine/rms/load_damage.h"
#include "engine/rms/save_fields.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "hom/minigames/save/hom_minigame_save_data.h"
#include "hom/minigames/save/minigame_save_records.h"
#include "hom/save/item_save_data.h"
#include "hom/save/profile_data.h"
#include "hom/sys_opt/hom_services.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/hom/save/save_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace hostest {
namespace {

using hom::HOMMinigameSaveData;

// Where the per-profile layout keeps the file's checksum.
constexpr size_t kChecksumOffset = 20;
constexpr int kCopies = 200;
const char* const kPlayers[] = {"Ann", "Bob", "Cyd", "Dee"};
const char* const kRooms[] = {"Hall", "Attic", "Cellar", "Hall"};

std::string Read(const std::string& path)
{
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            bytes.append(buffer, n);
        std::fclose(file);
    }
    return bytes;
}

void Write(const std::string& path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// The checksum made right again after the damage, so that the readers
// behind it meet the damage.
void Restamp(std::string& bytes)
{
    std::memset(bytes.data() + kChecksumOffset, 0, 4);
    const uint32_t sum = num::HashBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    rms::StoreUInt32(reinterpret_cast<uint8_t*>(bytes.data() + kChecksumOffset), sum);
}

// A record's payload as its kind writes it.
std::string Payload(const hom::AbstractMinigameSave& record)
{
    util::MemoryFile file;
    file.Open("", util::FILE_WRITE);
    EXPECT_TRUE(record.write(file, record));
    return std::string(reinterpret_cast<const char*>(file.GetData()), file.GetSize());
}

// Each record of the registry by its key, with its payload.
std::map<std::string, std::string> Records()
{
    std::map<std::string, std::string> out;
    for (const auto& record : HOMMinigameSaveData::Instance().Records())
        out[HOMMinigameSaveData::RecordKey(record->kind, record->name, record->profile)] = Payload(*record);
    return out;
}

struct RecordSpan {
    std::string key;
    size_t begin = 0, end = 0;
};

class DamagedMinigamesTest : public ::testing::Test {
protected:
    DamagedMinigamesTest()
    {
        hom::InstallMinigameSaveData();
        for (const char* kind : {"ho_normal", "timer"})
            registry.RegisterKind(kind);
    }
    ~DamagedMinigamesTest() override
    {
        registry.Reset();
        hom::SaveHooks::Get().SetOwner(hom::HOMSaveBlock::MinigameData, nullptr);
        hom::SetMinigameSaveRegistry(nullptr);
    }

    // Three players (or up to four), each in a room of their own with a
    // keyword, an item state and the records of two hidden-object scenes
    // and a timer; the current one is the second unless told.
    std::string MakeSave(const std::string& folder, int32_t players = 3, int32_t current = 1)
    {
        HOStore store(folder);
        store.AddProfiles(std::vector<std::string>(kPlayers, kPlayers + players));
        for (int32_t p = 0; p < players; ++p) {
            store.SelectProfile(p);
            hom::HOMProfileData::Get().GetCurrent()->SetCurrentRoom(kRooms[p], false);
            store.SetKeywords("act" + std::to_string(p + 1), 0, nullptr);
            auto* item = new hom::ItemSave;
            item->name = std::string(kRooms[p]) + "_lamp";
            item->room = kRooms[p];
            item->custom = "lit";
            hom::HOMItemSaveData::Current().AddRecord(item);
            for (const char* scene : {"hall_ho", "attic_ho"}) {
                hom::MinigameInfo row;
                row.Name = scene;
                row.Type = "ho_normal";
                auto* record = dynamic_cast<hom::HOSaveData*>(registry.GetRecord(&row));
                record->empty = false;
                record->items = {{"coin", p > 0, false}, {"key_" + std::to_string(p), true, false}};
                record->counters = {p, 2, 3, 4};
            }
            hom::MinigameInfo clock;
            clock.Name = "clock";
            clock.Type = "timer";
            auto* timer = dynamic_cast<hom::ValueSaveData*>(registry.GetRecord(&clock));
            timer->empty = false;
            timer->value = 10 + p;
        }
        store.SelectProfile(current);
        EXPECT_TRUE(store.Save());
        return Read(folder + "/save.dat");
    }

    // The players as the store holds them: name, room, item states (their
    // keywords and the rest are compared as the bytes the store writes).
    static std::vector<std::string> Players(const HOStore& store)
    {
        std::vector<std::string> out;
        for (int32_t p = 0; p < store.GetProfileCount(); ++p) {
            const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetProfile(p);
            const std::string room = profile && profile->currentSubgame ? profile->currentSubgame->currentRoom : "-";
            out.push_back(store.GetProfileName(p) + " " + room + " " +
                          std::to_string(profile ? profile->itemSaveData->Records().Count() : 0));
        }
        return out;
    }

    // The block's records in the file: key and byte range.
    static std::vector<RecordSpan> Spans(const std::string& file, size_t blockBegin)
    {
        std::vector<RecordSpan> spans;
        const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
        const uint32_t count = rms::LoadUInt32(bytes + blockBegin + 4);
        size_t at = blockBegin + 8;
        for (uint32_t i = 0; i < count; ++i) {
            const std::string kind(file.c_str() + at);
            const std::string name(file.c_str() + at + 250);
            const int32_t profile = static_cast<int32_t>(rms::LoadUInt32(bytes + at + 500));
            const size_t end = at + 504 + rms::LoadUInt32(bytes + at + 508);
            spans.push_back({HOMMinigameSaveData::RecordKey(kind, name, profile), at, end});
            at = end;
        }
        return spans;
    }

    testkit::TempDir dir_;
    HOMMinigameSaveData& registry = HOMMinigameSaveData::Instance();
};

TEST_F(DamagedMinigamesTest, OnlyTheDamagedRecordsAreLostAndTheFileIsKept)
{
    const std::string good = MakeSave(dir_.Path());
    const std::map<std::string, std::string> original = Records();
    ASSERT_EQ(original.size(), 9u);
    const uint32_t tag = HOMMinigameSaveData::kBlockTag;
    const size_t blockBegin = good.find(std::string(reinterpret_cast<const char*>(&tag), 4));
    ASSERT_NE(blockBegin, std::string::npos);
    const std::vector<RecordSpan> spans = Spans(good, blockBegin);
    ASSERT_EQ(spans.size(), original.size());
    const size_t blockEnd = spans.back().end;

    std::vector<std::string> players;
    {
        HOStore intact(dir_.Path());
        players = Players(intact);
    }
    ASSERT_EQ(players, (std::vector<std::string>{"Ann Hall 1", "Bob Attic 1", "Cyd Cellar 1"}));
    // What the loaded store writes before the block: every profile's whole
    // section, the global chunks and keywords. The header's checksum aside.
    auto before = [blockBegin](const std::string& file) {
        return file.substr(kChecksumOffset + 4, blockBegin - kChecksumOffset - 4);
    };

    std::mt19937 random(20261217);
    int told = 0, lost = 0;
    testkit::TempDir play;
    const std::string path = play.Join("save.dat");
    testkit::LogCapture capture;
    for (int copy = 0; copy < kCopies; ++copy) {
        SCOPED_TRACE("copy " + std::to_string(copy));
        for (const auto& entry : std::filesystem::directory_iterator(play.Path()))
            std::filesystem::remove(entry.path());
        // A few bytes changed, or a run of them, at random places of the block.
        std::string damaged = good;
        std::vector<size_t> places;
        const int changes = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < changes; ++i) {
            const size_t at = blockBegin + random() % (blockEnd - blockBegin);
            const size_t run = random() % 3 == 0 ? 1 + random() % 12 : 1;
            for (size_t k = at; k < std::min(at + run, blockEnd); ++k) {
                damaged[k] = static_cast<char>(damaged[k] ^ static_cast<char>(1 + random() % 255));
                places.push_back(k);
            }
        }
        Restamp(damaged);
        Write(path, damaged);

        HOStore store(play.Path());
        EXPECT_FALSE(store.LastLoadFailed());
        EXPECT_EQ(Players(store), players) << "every player, room, keyword and item state";
        util::MemoryFile saved;
        saved.Open("", util::FILE_WRITE);
        ASSERT_TRUE(store.Serialize(saved));
        const std::string written(reinterpret_cast<const char*>(saved.GetData()), saved.GetSize());
        EXPECT_TRUE(before(written) == before(good)) << "the profile sections and global keywords read whole";

        const std::map<std::string, std::string> loaded = Records();
        bool missing = false, renamed = false;
        for (const RecordSpan& span : spans) {
            const bool touched = std::any_of(places.begin(), places.end(),
                                             [&span](size_t k) { return k >= span.begin && k < span.end; });
            const auto found = loaded.find(span.key);
            if (!touched) {
                EXPECT_TRUE(found != loaded.end() && found->second == original.at(span.key))
                    << "the intact record " << span.key << " is kept";
            }
            missing = missing || found == loaded.end();
        }
        for (const auto& [key, payload] : loaded)
            renamed = renamed || !original.contains(key);
        // A record whose name the damage changed reads as another record;
        // every other loss is found and reported.
        if (missing && !renamed) {
            EXPECT_TRUE(rms::LeftDataOut(store)) << "a lost record is reported";
        }
        EXPECT_EQ(rms::LeftDataOut(store), std::filesystem::exists(path + ".bad"));
        if (rms::LeftDataOut(store)) {
            ++told;
            EXPECT_TRUE(Read(path + ".bad") == damaged) << "the file as it was is kept";
            EXPECT_GT(rms::GetDroppedSections(store), 0);
            EXPECT_EQ(store.GetSkippedProfiles(), 0);
        }
        lost += missing;

        // Told once: what the store saves then loads clean, and nothing more
        // is kept aside.
        ASSERT_TRUE(store.Save());
        HOStore again(play.Path());
        EXPECT_FALSE(rms::LeftDataOut(again));
        EXPECT_EQ(Players(again), players);
        EXPECT_FALSE(std::filesystem::exists(path + ".bad_2"));
    }
    // Much of a record is the unused end of its text fields, whose damage
    // changes nothing; the rest is found.
    EXPECT_GT(told, 0);
    EXPECT_GT(lost, 0);
}

// A player whose section cannot be read (a later program's, its checksum
// intact) is left out: the players after it move up a place, and their
// minigame records, which the global block names by the players' places in
// the file, follow them; the left-out player's records go with it, and the
// current player stays the one it was.
TEST_F(DamagedMinigamesTest, ThePlayersAfterOneLeftOutKeepTheirRecords)
{
    const std::string good = MakeSave(dir_.Path(), 4, 2);
    const std::map<std::string, std::string> original = Records();
    ASSERT_EQ(original.size(), 12u);
    const std::string tag = {'\x03', 'R', 'P', 'H'}; // the hidden-object profile record, version 3
    const size_t second = good.find(tag, good.find(tag) + 1);
    ASSERT_NE(second, std::string::npos);
    std::string damaged = good;
    damaged[second] = '\x09';
    Restamp(damaged);
    testkit::TempDir play;
    const std::string path = play.Join("save.dat");
    Write(path, damaged);

    // The records of the players now in the second and third places are
    // those the third and fourth had; the second's are gone.
    std::map<std::string, std::string> expected;
    for (const auto& [key, payload] : original) {
        const int32_t place = key.back() - '1';
        if (place != 1)
            expected[key.substr(0, key.size() - 1) + std::to_string(place > 1 ? place : 1)] = payload;
    }
    testkit::LogCapture log;
    {
        HOStore store(play.Path());
        EXPECT_FALSE(store.LastLoadFailed()) << log.All();
        EXPECT_EQ(store.GetSkippedProfiles(), 1);
        EXPECT_EQ(Players(store), (std::vector<std::string>{"Ann Hall 1", "Cyd Cellar 1", "Dee Hall 1"}));
        EXPECT_EQ(store.GetCurrentProfileName(), "Cyd");
        EXPECT_EQ(hom::HOMProfileData::Get().GetCurrent()->name, "Cyd");
        EXPECT_TRUE(Records() == expected) << "each player's own records, under its place";
        store.SelectProfile(2);
        hom::MinigameInfo clock;
        clock.Name = "clock";
        clock.Type = "timer";
        const auto* timer = dynamic_cast<hom::ValueSaveData*>(registry.GetRecord(&clock));
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->value, 13) << "Dee finds her own timer";
        EXPECT_TRUE(rms::LeftDataOut(store));
        EXPECT_TRUE(Read(path + ".bad") == damaged);
        store.SelectProfile(1);
        ASSERT_TRUE(store.Save());
        ASSERT_TRUE(store.Save());
    }
    HOStore again(play.Path());
    EXPECT_FALSE(rms::LeftDataOut(again));
    EXPECT_EQ(Players(again), (std::vector<std::string>{"Ann Hall 1", "Cyd Cellar 1", "Dee Hall 1"}));
    EXPECT_TRUE(Records() == expected) << "and so after the next two saves";
}

// Every record kind the framework saves, one record of each kind for each
// of three players, each holding something of its player's own.
const char* const kEveryKind[] = {
    "colordrop", "ho_normal",  "ho_extgroups", "ho_pair",  "ho_multipair", "ho_reverse",  "ho_reverse_uiset",
    "ho_tabbed", "ho_slave",   "ho_subset",    "ho_sequence", "ho_inv",    "timer",       "traceline",
    "musicnotes", "password",  "itemstates",   "untangle", "pictureswap",  "partswap",
};

void Fill(hom::AbstractMinigameSave& record, int32_t player)
{
    const std::string own = std::to_string(player);
    if (auto* scene = dynamic_cast<hom::HOSaveData*>(&record)) {
        scene->items = {{"coin", player > 0, false}, {"key_" + own, true, false}};
        scene->groups = {{"shelf_" + own, {player, 1, 2}, {"vase"}, {"vase_info"}, {"extra"}}};
        scene->counters = {player, 2, 3, 4};
        if (auto* subset = dynamic_cast<hom::HOSubsetSaveData*>(scene))
            subset->subset = {{"coin", false, player % 2 == 0}, {"shelf_" + own, true, true}};
        if (auto* inventory = dynamic_cast<hom::HOInventorySaveData*>(scene))
            inventory->inventoryItems = {"ring_" + own};
    } else if (auto* swap = dynamic_cast<hom::HOMSwapSaveData*>(&record)) {
        swap->pieces = {{"piece_" + own, 0.25f * player, 0.5f, player, -1, 90.0f, player, 2}};
    } else if (auto* value = dynamic_cast<hom::ValueSaveData*>(&record)) {
        value->value = 10 + player;
    } else if (auto* drop = dynamic_cast<hom::DropSaveData*>(&record)) {
        drop->drops = {{"red", "pot_" + own}};
    }
}

class EveryKindTest : public DamagedMinigamesTest {
protected:
    EveryKindTest()
    {
        for (const char* kind : kEveryKind)
            registry.RegisterKind(kind);
    }

    // Three players with a record of every kind each; the second current.
    std::string MakeEveryKindSave(const std::string& folder)
    {
        HOStore store(folder);
        store.AddProfiles({kPlayers[0], kPlayers[1], kPlayers[2]});
        for (int32_t p = 0; p < 3; ++p) {
            store.SelectProfile(p);
            hom::HOMProfileData::Get().GetCurrent()->SetCurrentRoom(kRooms[p], false);
            store.SetKeywords("act" + std::to_string(p + 1), 0, nullptr);
            for (const char* kind : kEveryKind) {
                hom::MinigameInfo row;
                row.Name = std::string(kind) + "_game";
                row.Type = kind;
                hom::AbstractMinigameSave* record = registry.GetRecord(&row);
                EXPECT_NE(record, nullptr) << kind;
                if (!record)
                    continue;
                record->empty = false;
                Fill(*record, p);
            }
        }
        store.SelectProfile(1);
        EXPECT_TRUE(store.Save());
        return Read(folder + "/save.dat");
    }
};

// One record of any kind damaged in its payload or its framing, the
// checksum intact: that record alone is lost, every other record of every
// player and kind and the players' sections stay, the file is kept and the
// loss reported.
TEST_F(EveryKindTest, ADamagedRecordOfAnyKindIsTheOnlyRecordLost)
{
    const std::string good = MakeEveryKindSave(dir_.Path());
    const std::map<std::string, std::string> original = Records();
    ASSERT_EQ(original.size(), 3 * std::size(kEveryKind));
    const uint32_t tag = HOMMinigameSaveData::kBlockTag;
    const size_t blockBegin = good.find(std::string(reinterpret_cast<const char*>(&tag), 4));
    ASSERT_NE(blockBegin, std::string::npos);
    const std::vector<RecordSpan> spans = Spans(good, blockBegin);
    ASSERT_EQ(spans.size(), original.size());
    auto before = [blockBegin](const std::string& file) {
        return file.substr(kChecksumOffset + 4, blockBegin - kChecksumOffset - 4);
    };

    // Offsets inside a record: its two names and its player, then its chunk.
    constexpr size_t kChunkAt = 504;
    struct Damage {
        const char* what;
        void (*apply)(std::string& bytes, const RecordSpan& span);
    };
    const Damage damages[] = {
        {"its payload",
         [](std::string& bytes, const RecordSpan& span) {
             std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(span.begin + kChunkAt + 8),
                       bytes.begin() + static_cast<std::ptrdiff_t>(span.end), '\xFF');
         }},
        {"its chunk's tag", [](std::string& bytes, const RecordSpan& span) { bytes[span.begin + kChunkAt] ^= 0x20; }},
        {"its chunk's length",
         [](std::string& bytes, const RecordSpan& span) { bytes[span.begin + kChunkAt + 7] = '\x7F'; }},
    };
    testkit::TempDir play;
    const std::string path = play.Join("save.dat");
    testkit::LogCapture capture;
    for (const RecordSpan& span : spans) {
        if (span.key.substr(span.key.size() - 2) != "_2")
            continue; // the second player's records
        for (const Damage& damage : damages) {
            SCOPED_TRACE(span.key + ", " + damage.what);
            for (const auto& entry : std::filesystem::directory_iterator(play.Path()))
                std::filesystem::remove(entry.path());
            std::string damaged = good;
            damage.apply(damaged, span);
            Restamp(damaged);
            Write(path, damaged);

            HOStore store(play.Path());
            EXPECT_FALSE(store.LastLoadFailed());
            EXPECT_EQ(Players(store), (std::vector<std::string>{"Ann Hall 0", "Bob Attic 0", "Cyd Cellar 0"}));
            util::MemoryFile saved;
            saved.Open("", util::FILE_WRITE);
            ASSERT_TRUE(store.Serialize(saved));
            const std::string written(reinterpret_cast<const char*>(saved.GetData()), saved.GetSize());
            EXPECT_TRUE(before(written) == before(good)) << "the players' sections and the global keywords";
            std::map<std::string, std::string> expected = original;
            expected.erase(span.key);
            EXPECT_TRUE(Records() == expected) << "every other record, whole";
            EXPECT_TRUE(rms::LeftDataOut(store));
            EXPECT_TRUE(Read(path + ".bad") == damaged);
        }
    }
}

TEST_F(DamagedMinigamesTest, ADamagedGlobalSectionCostsThatSectionOnly)
{
    const std::string good = MakeSave(dir_.Path());
    const std::map<std::string, std::string> original = Records();
    // The global keywords' end mark broken: the keywords cannot be read;
    // the minigame block behind them and the players are not lost.
    const uint32_t mark = 0x075DB389;
    const size_t keywordsEnd = good.rfind(std::string(reinterpret_cast<const char*>(&mark), 4));
    ASSERT_NE(keywordsEnd, std::string::npos);
    std::string damaged = good;
    damaged[keywordsEnd] = 0x11;
    Restamp(damaged);
    testkit::TempDir play;
    Write(play.Join("save.dat"), damaged);
    testkit::LogCapture log;
    HOStore store(play.Path());
    EXPECT_TRUE(log.Contains("Error loading Keywords!", util::MSG_ERROR)) << log.All();
    EXPECT_EQ(Players(store), (std::vector<std::string>{"Ann Hall 1", "Bob Attic 1", "Cyd Cellar 1"}));
    EXPECT_EQ(store.GetCurrentProfileIndex(), 1);
    EXPECT_TRUE(Records() == original) << "every minigame record";
    EXPECT_TRUE(rms::LeftDataOut(store));
    EXPECT_TRUE(Read(play.Join("save.dat.bad")) == damaged);
}

} // namespace
} // namespace hostest
