// Every section of a player's save and every kind of record the global part
// keeps, damaged alone behind an intact checksum, costs that section and
// nothing else. One real start makes the save: three players, each with a
// new game played a little (the oil can picked up, the study entered, a
// puzzle of its own opened and left), back to the menu between them. On
// the menu each damaged copy is then put in the save file's place and read
// by the running game's own store as a start reads it: the other players
// keep everything, the damaged player every other section, the file is
// kept as ".bad", the loss is reported once, and two saves later what was
// kept is all still there. A player whose section cannot be read at all is
// left out, and the player after it keeps its minigame records. One more
// real start shows the player is told.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/num/hash_string.h"
#include "engine/pet/pet.h"
#include "engine/rms/game_rms_blocks.h"
#include "engine/rms/load_damage.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/save/hom_minigame_save_data.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/save_damage.h"

namespace {

using namespace gametest;

// The players, each with a puzzle of its own: an exchange of pieces, a
// colour drop, a one-number record.
struct PlayerRun {
    const char* name;
    const char* puzzle;
};
const PlayerRun kPlayers[] = {{"Ada", "attic_picture"}, {"Bo", "attic_paint"}, {"Cy", "attic_clocks"}};

uint32_t U32(const std::vector<uint8_t>& bytes, size_t at)
{
    uint32_t value = 0;
    if (at + 4 <= bytes.size())
        std::memcpy(&value, bytes.data() + at, 4); // little-endian, as the file is
    return value;
}

// A part of the save file: its bytes, and the u32 its reader checks first
// (a tag, a magic number, the head of the chunk it holds, an end mark).
struct Part {
    Span span;
    size_t damageAt = 0;
};
using Parts = std::map<std::string, Part>;

// The chunk at `at`: its end, 0 when no whole chunk stands there.
size_t ChunkEnd(const std::vector<uint8_t>& bytes, size_t at, size_t limit)
{
    if (at + util::kChunkHeaderSize > limit || U32(bytes, at) != util::kChunkTag)
        return 0;
    const size_t length = U32(bytes, at + 4);
    return length >= util::kChunkHeaderSize && at + length <= limit ? at + length : 0;
}

// The players' names in the file's order.
using SectionNames = std::vector<std::string>;
const SectionNames kAll = {kPlayers[0].name, kPlayers[1].name, kPlayers[2].name};

// The parts of a file of the game's layout, named "<player>/<section>" and
// "global/<section>", the players named in the file's order. Parsing stops
// quietly where the file is not as the game writes it; the test asserts on
// the parts it needs.
Parts FindParts(const std::vector<uint8_t>& bytes, const SectionNames& names = kAll)
{
    auto nameOf = [&names](size_t place) { return place < names.size() ? names[place] : std::string("?"); };
    Parts parts;
    const size_t size = bytes.size();
    if (size < 8 + GameRMSHeader::kSize)
        return parts;
    const size_t blockSize = U32(bytes, 4);
    const int32_t count = static_cast<int32_t>(U32(bytes, 8 + 300));
    size_t at = 8 + U32(bytes, 0);
    auto chunk = [&](const std::string& name, size_t from, size_t limit) {
        const size_t end = ChunkEnd(bytes, from, limit);
        if (end)
            parts[name] = {{from, end}, from + util::kChunkHeaderSize};
        return end;
    };
    // A container of registered chunks, each named by its identifier.
    auto container = [&](const std::string& owner, size_t from, size_t limit) {
        const size_t end = ChunkEnd(bytes, from, limit);
        for (size_t item = from + 16; end && item < end;) {
            const size_t itemEnd = ChunkEnd(bytes, item, end);
            if (!itemEnd)
                break;
            const uint32_t id = U32(bytes, item + 8);
            const std::string name = id == num::HashString("RoomSaveData", true) ? "room save data"
                                     : id == pet::Pet::kSaveTag                   ? "companion"
                                                                                   : "chunk " + std::to_string(id);
            parts[owner + "/" + name] = {{item, itemEnd}, item + 16};
            item = itemEnd;
        }
        return end;
    };
    for (int32_t p = 0; p < count; ++p) {
        const size_t sectionEnd = ChunkEnd(bytes, at, size);
        if (!sectionEnd)
            return parts;
        const std::string owner = nameOf(static_cast<size_t>(p));
        size_t in = at + util::kChunkHeaderSize + blockSize;
        in = container(owner, in, sectionEnd);
        if (!in)
            return parts;
        // The profile record: tag, name, the subgames' chunks, the item states.
        const int32_t subgames = static_cast<int32_t>(U32(bytes, in + 254));
        in += 258;
        for (int32_t s = 0; s < subgames; ++s) {
            const size_t subgameEnd = ChunkEnd(bytes, in, sectionEnd);
            if (!subgameEnd)
                return parts;
            const std::string subgame(reinterpret_cast<const char*>(bytes.data() + in + 8));
            const size_t inventory = in + util::kChunkHeaderSize + 750;
            const size_t journal = chunk(owner + "/inventory of " + subgame, inventory, subgameEnd);
            if (journal)
                chunk(owner + "/journal of " + subgame, journal, subgameEnd);
            // The subgame's chunk fails with the head of its inventory's.
            parts[owner + "/subgame " + subgame] = {{in, subgameEnd}, inventory};
            in = subgameEnd;
        }
        in = chunk(owner + "/item states", in, sectionEnd);
        for (const char* section :
             {"keywords", "tutorial", "achievements", "string data", "action triggers", "checkpoints"})
            if (in)
                in = chunk(owner + "/" + section, in, sectionEnd);
        at = sectionEnd;
    }
    at = container("global", at, size);
    if (!at)
        return parts;
    // The shared keywords: tag, count, records of 255 bytes, end mark.
    const size_t keywordsEnd = at + 12 + 255 * size_t(U32(bytes, at + 4));
    parts["global/keywords"] = {{at, keywordsEnd}, at};
    at = keywordsEnd;
    if (U32(bytes, at) == hom::HOMMinigameSaveData::kBlockTag) {
        const uint32_t records = U32(bytes, at + 4);
        size_t record = at + 8;
        for (uint32_t r = 0; r < records; ++r) {
            const size_t end = ChunkEnd(bytes, record + 504, size);
            if (!end)
                return parts;
            const std::string name(reinterpret_cast<const char*>(bytes.data() + record + 250));
            const uint32_t player = U32(bytes, record + 500);
            // Its end mark: the record is refused as a whole.
            parts["global/minigame record " + name + " of " + nameOf(player)] = {{record, end}, end - 4};
            record = end;
        }
        at = record;
    }
    at = chunk("global/achievements", at, size);
    const size_t sequencesEnd = at ? chunk("global/action sequences", at, size) : 0;
    if (!sequencesEnd)
        return parts;
    // Each remembered run: the sequence's and the room's names (a 16-bit
    // length, then the bytes), the player's place, the step, the time left.
    const uint32_t runs = U32(bytes, at + 16);
    size_t run = at + 20;
    for (uint32_t r = 0; r < runs && run + 2 <= sequencesEnd; ++r) {
        auto text = [&bytes](size_t from) {
            return std::string(reinterpret_cast<const char*>(bytes.data() + from + 2));
        };
        const size_t room = run + 2 + (bytes[run] | bytes[run + 1] << 8);
        const size_t slot = room + 2 + (bytes[room] | bytes[room + 1] << 8);
        if (slot + 12 > sequencesEnd)
            break;
        parts["run/" + text(run) + " in " + text(room) + " of " + nameOf(U32(bytes, slot))] = {{run, slot + 12},
                                                                                               slot};
        run = slot + 12;
    }
    return parts;
}

std::vector<uint8_t> Bytes(const Span& span, const std::vector<uint8_t>& bytes)
{
    return {bytes.begin() + static_cast<std::ptrdiff_t>(span.begin),
            bytes.begin() + static_cast<std::ptrdiff_t>(span.end)};
}

// What the store would write now.
std::vector<uint8_t> Written(GameRMS& store)
{
    util::MemoryFile file;
    file.Open("", util::FILE_WRITE);
    EXPECT_TRUE(store.Serialize(file));
    return std::vector<uint8_t>(file.GetData(), file.GetData() + file.GetSize());
}

// The parts of `now` that differ from those of `then`, or are missing
// from it; the parts named in `except` aside. `names` are the players of
// `now`, in their order.
std::vector<std::string> Changed(const std::vector<uint8_t>& then, const std::vector<uint8_t>& now,
                                 const std::vector<std::string>& except = {}, const SectionNames& names = kAll)
{
    const Parts before = FindParts(then);
    const Parts after = FindParts(now, names);
    std::vector<std::string> changed;
    // A minigame record's and a remembered run's player is its place in the
    // file, which its part's name holds as the player's name.
    auto held = [](const std::string& name, std::vector<uint8_t> bytes) {
        if (name.rfind("global/minigame record ", 0) == 0 && bytes.size() > 504)
            std::fill(bytes.begin() + 500, bytes.begin() + 504, 0);
        if (name.rfind("run/", 0) == 0)
            std::fill(bytes.end() - 12, bytes.end() - 8, 0);
        return bytes;
    };
    for (const auto& [name, part] : before) {
        if (std::find(except.begin(), except.end(), name) != except.end())
            continue;
        const auto found = after.find(name);
        if (found == after.end() ||
            held(name, Bytes(found->second.span, now)) != held(name, Bytes(part.span, then)))
            changed.push_back(name);
    }
    return changed;
}

class WyrSaveSectionsTest : public GameRunTest {
protected:
    void TearDown() override
    {
        hom::HOMMinigameSaveData::Instance().Clear();
        GameRunTest::TearDown();
    }

    // A new game played a little: the oil can picked up in the hall, the
    // study entered, the player's puzzle opened and left there, and back to
    // the menu through the pause menu.
    void AddShortGame(Player& player, const PlayerRun& run)
    {
        const std::string who = std::string(run.name) + ": ";
        AddPlay(player);
        player.Add(who + "in the hall", [] { return RoomName() == "hall" && Settled(); });
        AddPickUp(player, "hall_oil_can", kOilCanX, kOilCanY);
        player.Add(who + "the hall's chest is open, as its key would open it", [] {
            HOMGameRMS* store = HOMGameRMS::Get();
            return store && store->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
        });
        AddClick(player, who + "the door to the study clicked", kHallDoorX, kHallDoorY);
        player.Add(who + "in the study", [] { return RoomName() == "study" && Settled(); });
        const std::string puzzle = run.puzzle;
        player.Add(who + puzzle + " opened", [puzzle] {
            hom::HOMRoom* room = RoomInPlay();
            return room && hom::OpenMinigameOverlay(room, puzzle, std::string());
        });
        player.Add(who + puzzle + " started", [puzzle] {
            hom::HOMMinigameBase* game = hom::HOMMinigameEventHub::Get().FindByName(puzzle);
            return game && game->holder && game->holder->started && Settled();
        });
        player.Add(who + puzzle + " left", [puzzle] {
            if (hom::HOMMinigameOverlay* overlay = hom::FindMinigameOverlay(puzzle))
                hom::CloseMinigameOverlay(overlay, true);
            return !hom::FindMinigameOverlay(puzzle) && RoomName() == "study";
        });
        AddPauseToMenu(player);
    }

    // The players' screen's button for a new player, and its name.
    static void AddAnotherPlayer(Player& player, const char* name)
    {
        player.Add(std::string("the players' screen for ") + name, [&player] {
            if (!OnMenu())
                return false;
            player.Click(Widget("CHANGE_USER"));
            return true;
        });
        player.Add(std::string("a new player ") + name, [&player] {
            if (!Shown("NewProfile") || !Settled())
                return false;
            player.Click(Widget("NewProfile"));
            return true;
        });
        AddNameSteps(player, name);
        player.Add(std::string("playing as ") + name, [name] {
            return GameApp::GetRMS()->GetCurrentProfileName() == name && OnMenu() && !Shown("NAME");
        });
    }

    // The three players, each with its short game.
    void AddPlayers(Player& player)
    {
        AddProfileSteps(player, kPlayers[0].name);
        AddShortGame(player, kPlayers[0]);
        for (size_t p = 1; p < std::size(kPlayers); ++p) {
            AddAnotherPlayer(player, kPlayers[p].name);
            player.Add(std::string("the first tutorial counted as offered for ") + kPlayers[p].name, [] {
                GameApp::GetRMS()->SetIntVar(WyrTutorial::kTutorialStageVar, 1);
                return true;
            });
            AddShortGame(player, kPlayers[p]);
        }
    }
};

// The copy of the file with the u32 at `at` damaged in its last byte (a
// tag's, which every reader checks), its checksum made right again.
std::vector<uint8_t> DamagedAt(const std::vector<uint8_t>& good, size_t at)
{
    std::vector<uint8_t> damaged = good;
    damaged[at + 3] ^= 0x5A;
    Restamp(damaged);
    return damaged;
}

// What the game's store makes of a damaged copy put in place of its file
// and read as a start reads it, and what two saves of it then leave.
struct SectionOutcome {
    bool reported = false;       // the load left data out: the player is told
    bool reportedAgain = false;  // the load after the two saves did too
    bool kept = false;           // the damaged file is kept as ".bad", once
    std::vector<uint8_t> loaded; // what the store held after the first load
    std::vector<uint8_t> saved;  // and after the two saves and a load
};

// The kept copies and the backup of the save file gone.
void RemoveCopies(const std::string& path)
{
    const std::filesystem::path file(path);
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry.path() != file && entry.path().filename().string().rfind(file.filename().string(), 0) == 0)
            std::filesystem::remove(entry.path());
}

// In the running game, on the menu: the copy in place of the save file,
// read by the game's own store; `look` sees the store after the first load.
SectionOutcome LoadInPlace(const std::vector<uint8_t>& copy, const std::function<void(GameRMS&)>& look = {})
{
    GameRMS& store = *GameApp::GetRMS();
    const std::string path = store.GetSavePath();
    RemoveCopies(path);
    WriteBytes(path, copy);
    SectionOutcome outcome;
    store.Load();
    outcome.reported = rms::LeftDataOut(store);
    outcome.loaded = Written(store);
    if (look)
        look(store);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.Save());
    store.Load();
    outcome.reportedAgain = rms::LeftDataOut(store);
    outcome.saved = Written(store);
    outcome.kept = ReadBytes(path + ".bad") == copy && !std::filesystem::exists(path + ".bad_2");
    return outcome;
}

// Whose minigame records the store holds: row name and player's place.
std::vector<std::string> RecordOwners()
{
    std::vector<std::string> owners;
    for (const auto& record : hom::HOMMinigameSaveData::Instance().Records())
        owners.push_back(record->name + " " + std::to_string(record->profile));
    std::sort(owners.begin(), owners.end());
    return owners;
}

TEST_F(WyrSaveSectionsTest, EachDamagedSectionCostsItselfAloneAndIsReportedOnce)
{
    // The good file, every damaged copy read in its place, and the good
    // file back, all while the game shows its menu.
    std::vector<uint8_t> good;
    Parts parts;
    std::vector<std::string> cases;
    std::map<std::string, SectionOutcome> outcomes;
    SectionOutcome intact, leftOut;
    std::vector<std::string> owners;
    int32_t players = 0;
    std::string second, current;
    Player player;
    ThroughBootToMenu(player);
    AddPlayers(player);
    player.Add("every damaged copy read by the game's store", [&] {
        std::string errors; // but the first start's, in a new user folder
        for (const testkit::LogCapture::Line& line : capture_->Lines())
            if ((line.level == util::MSG_ERROR || line.level == util::MSG_FATAL) &&
                line.text.find("Savegame doesn't exist. Recreating!") == std::string::npos)
                errors += line.text;
        EXPECT_EQ(errors, "") << "three clean games";
        GameRMS& store = *GameApp::GetRMS();
        EXPECT_TRUE(store.Save());
        // As the game holds a file it has read: a save on the menu leaves an
        // empty text set that is not read back.
        good = LoadInPlace(ReadBytes(store.GetSavePath())).saved;
        Restamp(good);
        parts = FindParts(good);
        // Every section of the middle player and every kind of global record.
        for (const auto& [part, where] : parts)
            if (part.rfind("Bo/", 0) == 0 || part.rfind("global/", 0) == 0)
                cases.push_back(part);
        intact = LoadInPlace(good);
        for (const std::string& part : cases)
            outcomes[part] = LoadInPlace(DamagedAt(good, parts.at(part).damageAt));
        // The middle player's record as a later program writes it.
        const std::string text(good.begin(), good.end());
        const std::string tag = {'\x03', 'R', 'P', 'H'}; // the hidden-object profile record, version 3
        const size_t bo = text.find(tag, text.find(tag) + 1);
        std::vector<uint8_t> later = good;
        if (bo != std::string::npos)
            later[bo] = 0x09;
        Restamp(later);
        leftOut = LoadInPlace(later, [&](GameRMS& loaded) {
            players = loaded.GetProfileCount();
            second = loaded.GetProfileName(1);
            current = loaded.GetCurrentProfileName();
            owners = RecordOwners();
        });
        RemoveCopies(store.GetSavePath());
        WriteBytes(store.GetSavePath(), good);
        store.Load();
        return true;
    });
    player.AddQuit();
    PlayLogged(player);
    ASSERT_FALSE(player.failed) << player.failedStep;

    // The sections the game writes empty for so short a game (the
    // companion's, for one) have nothing to damage.
    const std::vector<std::string> expected = {
        "Bo/achievements", "Bo/action triggers", "Bo/checkpoints", "Bo/inventory of #main", "Bo/item states",
        "Bo/journal of #main", "Bo/keywords", "Bo/room save data", "Bo/string data", "Bo/subgame #main",
        "Bo/tutorial", "global/achievements", "global/action sequences", "global/keywords",
        "global/minigame record attic_clocks of Cy", "global/minigame record attic_paint of Bo",
        "global/minigame record attic_picture of Ada"};
    ASSERT_EQ(cases, expected);
    // The intact file, read and saved twice, is written back as it was.
    EXPECT_FALSE(intact.reported);
    EXPECT_EQ(Changed(good, intact.loaded), std::vector<std::string>{});
    EXPECT_EQ(Changed(good, intact.saved), std::vector<std::string>{});
    for (const std::string& part : cases) {
        SCOPED_TRACE(part);
        const SectionOutcome& outcome = outcomes[part];
        EXPECT_TRUE(outcome.reported) << "the player is told";
        EXPECT_TRUE(outcome.kept) << "the file as it was is kept beside the save, once";
        // A subgame's inventory and journal stand inside its chunk.
        std::vector<std::string> lost = {part};
        if (part == "Bo/subgame #main")
            lost.insert(lost.end(), {"Bo/inventory of #main", "Bo/journal of #main"});
        if (part.ends_with(" of #main"))
            lost.push_back("Bo/subgame #main");
        EXPECT_EQ(Changed(good, outcome.loaded, lost), std::vector<std::string>{})
            << "every other section of every player stays";
        EXPECT_EQ(Changed(outcome.loaded, outcome.saved), std::vector<std::string>{})
            << "and is still there two saves later";
        EXPECT_FALSE(outcome.reportedAgain) << "the player is told once";
    }

    // The middle player left out: the last one, now second, keeps
    // everything, its puzzle's record among it.
    EXPECT_TRUE(leftOut.reported);
    EXPECT_TRUE(leftOut.kept);
    EXPECT_EQ(players, 2);
    EXPECT_EQ(second, "Cy");
    EXPECT_EQ(current, "Cy") << "the current player stays the current player";
    EXPECT_EQ(owners, (std::vector<std::string>{"attic_clocks 1", "attic_picture 0"}));
    // The remembered runs (the study's intro, when a player left it
    // unfinished) are compared one by one.
    std::vector<std::string> bos = {"global/action sequences"};
    for (const auto& [part, where] : parts)
        if (part.rfind("Bo/", 0) == 0 || part.ends_with(" of Bo"))
            bos.push_back(part);
    EXPECT_EQ(Changed(good, leftOut.loaded, bos, {"Ada", "Cy"}), std::vector<std::string>{});
    EXPECT_EQ(Changed(good, leftOut.saved, bos, {"Ada", "Cy"}), std::vector<std::string>{});
    EXPECT_FALSE(leftOut.reportedAgain);

    // A start from the file with the current player's item states damaged:
    // the player is told before playing on.
    const std::string name = SaveFileName();
    ASSERT_FALSE(name.empty());
    RemoveCopies(dir_.Join(kSaveFolder + name));
    WriteBytes(dir_.Join(kSaveFolder + name), DamagedAt(good, parts.at("Cy/item states").damageAt));
    Player again;
    ThroughBootToMenu(again);
    std::string told;
    AddToldOnTheMenu(again, told);
    AddPlay(again);
    again.Add("Cy plays on in the study", [] {
        return GameApp::GetRMS()->GetCurrentProfileName() == "Cy" && RoomName() == "study" && Settled();
    });
    again.AddQuit();
    PlayLogged(again);
    EXPECT_FALSE(again.failed) << again.failedStep;
    EXPECT_EQ(told, kLeftOut);
}

} // namespace
