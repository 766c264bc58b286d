// Arbitrary bytes as the hidden-object parts of a save: as an item-state
// block, as a profile's action trigger record and as the sequence block,
// each of which must read without crashing and, when it reads, write out
// as a block that reads to the same records; and as a whole save file of
// the game's layout, whose profile records, keywords, action triggers,
// checkpoints, sequences and room save data must parse or be refused
// without reading past the bytes. What the file remembers for the study
// (its sequences and its "ActionScripts" records) then goes on in it for a
// few ticks and is stored again.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/actions/hom_action_trigger_manager.h"
#include "hom/actions/scripts/hom_action_script_manager.h"
#include "hom/actions/sequences/hom_action_sequence_manager.h"
#include "hom/actions/sequences/hom_action_sequence_run.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/item_save_data.h"
#include "hom/tables/action_data.h"
#include "hom/tables/room_data.h"
#include "tests/support/memory_script_source.h"

namespace {

class FuzzStore : public HOMGameRMS {
public:
    FuzzStore() : HOMGameRMS("", "fuzz.sav") {}
    ~FuzzStore() override { Shutdown(); }
    bool UsesChunkedLayout() const override { return true; }
};

void Fill(vfs::FileData& data, const uint8_t* bytes, size_t size)
{
    uint8_t* block = data.Allocate(static_cast<uint32_t>(size));
    if (size > 0)
        std::memcpy(block, bytes, size);
}

void ItemBlock(const uint8_t* bytes, size_t size)
{
    hom::HOMItemSaveData records;
    vfs::FileData data;
    Fill(data, bytes, size);
    if (!records.Read(data))
        return;
    util::MemoryFile written;
    written.Open("", util::FILE_WRITE);
    if (!records.Write(written))
        std::abort();
    hom::HOMItemSaveData again;
    vfs::FileData rewritten;
    Fill(rewritten, written.GetData(), written.GetSize());
    if (!again.Read(rewritten) || again.Records().Count() != records.Records().Count())
        std::abort();
}

// The record read into profile slot 0 of a store that saves per profile.
void TriggerRecord(const uint8_t* bytes, size_t size)
{
    hom::HOMActionTriggerManager& triggers = hom::HOMActionTriggerManager::Get();
    vfs::FileData data;
    Fill(data, bytes, size);
    triggers.ClearAll();
    const bool read = triggers.LoadProfile(data, 0);
    if (data.Position() > data.Size())
        std::abort();
    if (!read)
        return;
    const hom::HOMActionTriggerManager::TriggerList primed = triggers.Primed(0);
    util::MemoryFile written;
    written.Open("", util::FILE_WRITE);
    if (!triggers.SaveProfile(written, 0))
        std::abort();
    vfs::FileData rewritten;
    Fill(rewritten, written.GetData(), written.GetSize());
    triggers.ClearAll();
    if (!triggers.LoadProfile(rewritten, 0) || triggers.Primed(0) != primed)
        std::abort();
}

void SequenceBlock(const uint8_t* bytes, size_t size)
{
    hom::HOMActionSequenceManager& sequences = hom::HOMActionSequenceManager::Get();
    vfs::FileData data;
    Fill(data, bytes, size);
    const bool read = sequences.LoadBlock(data);
    if (data.Position() > data.Size())
        std::abort();
    if (!read)
        return;
    const size_t count = sequences.Saved().size();
    util::MemoryFile written;
    written.Open("", util::FILE_WRITE);
    if (!sequences.SaveBlock(written))
        std::abort();
    vfs::FileData rewritten;
    Fill(rewritten, written.GetData(), written.GetSize());
    if (!sequences.LoadBlock(rewritten) || sequences.Saved().size() != count)
        std::abort();
}

// An item that draws nothing.
class Thing : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

hom::HOMRoom* study = nullptr;

// The study entered, ticked and left again with what the file kept for it.
void Study()
{
    hom::HOMActionSequenceManager& sequences = hom::HOMActionSequenceManager::Get();
    hom::HOMActionScriptManager& scripts = hom::HOMActionScriptManager::Get();
    sequences.ResumeForRoom(study);
    scripts.ResumeRoom(study);
    for (int tick = 0; tick < 4; ++tick) {
        scripts.TickRoom(study, 0.25f);
        sequences.TickRoom(study, 0.25f);
    }
    sequences.RemoveAllForRoom(study);
    scripts.StoreRoom(study);
    if (!scripts.Running().empty() || !sequences.RoomRuns(study).empty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Nothing reads the log here; queued entries would only pile up.
    util::Log::Instance().queueWhileClosed = false;
    // Registers the checkpoint and trigger blocks with the store; the
    // triggers a record may name.
    hom::HOMCheckpointManager::Get();
    hom::HOMActionTriggerManager::Get();
    testkit::MemoryScriptSource files;
    files.Put(hom::ActionTriggerData::kFile,
              R"(ActionTriggers = { { Name = "quiet", Action = "a" }, { Name = "dark", Action = "b" } })");
    hom::ActionTriggerData::Get();
    // The rooms, sequences and script functions the records may name.
    hom::HOMActionSequenceManager::Get();
    files.Put(hom::RoomData::kFile, R"(Room = { { Name = "study", File = "study.lua" }, { Name = "hall" } })");
    files.Put(hom::ActionSequenceData::kFile, R"(ActionSequence = {
      { Name = "intro", Action = "a", Delay = 0.5 }, { Name = "intro", Action = "b", Repeat = true },
      { Name = "intro", Action = "c", WaitForItem = "lamp" }, { Name = "chime", Action = "d", Instant = true } })");
    files.Put("actions/study.txt", ":function watch($what)\n:wait keyword[go]\n:if keyword[a]\n:target lamp\n"
                                   "MARK[$what]\n:wait\n:elif keyword[b]\n:abort\n:else\nMARK[no]\n:end\n:end\n");
    hom::RoomData::Get();
    hom::ActionSequenceData::Get();
    hom::HOMActionScriptManager::Get().LoadFile("actions/study.txt");
    study = new hom::HOMRoom;
    study->name = "study";
    study->info = hom::RoomData::Get().Find("study");
    auto* lamp = new Thing(study);
    lamp->Init("lamp", "", 10, 10, 40, 40, 0, "");
    study->AddItem(lamp);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    if (size > GameRMS::kMaxSaveSize)
        return 0;
    ItemBlock(bytes, size);
    FuzzStore store;
    store.Reset();
    TriggerRecord(bytes, size);
    SequenceBlock(bytes, size);
    vfs::FileData data;
    Fill(data, bytes, size);
    if (store.Parse(data))
        Study();
    return 0;
}
