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
#include "hom/items/item_save_data.h"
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
const char* const kPlayers[] = {"Ann", "Bob", "Cyd"};
const char* const kRooms[] = {"Hall", "Attic", "Cellar"};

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

    // Three players, each in a room of their own with a keyword, an item
    // state and the records of two hidden-object scenes and a timer.
    std::string MakeSave(const std::string& folder)
    {
        HOStore store(folder);
        store.AddProfiles({kPlayers[0], kPlayers[1], kPlayers[2]});
        for (int32_t p = 0; p < 3; ++p) {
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
        store.SelectProfile(1);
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

TEST_F(DamagedMinigamesTest, ADamagedGlobalSectionCostsThatSectionOnly)
{
    const std::string good = MakeSave(dir_.Path());
    // The global keywords' end mark broken: the keywords cannot be read, the
    // minigame block behind them is lost with them, the players are not.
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
    EXPECT_TRUE(rms::LeftDataOut(store));
    EXPECT_TRUE(Read(play.Join("save.dat.bad")) == damaged);
}

} // namespace
} // namespace hostest
