// Arbitrary bytes as the hidden-object parts of a save: as an item-state
// block and as a profile's action trigger record, each of which must read
// without crashing and, when it reads, write out as a block that reads to
// the same records; and as a whole save file of the game's layout, whose
// profile records, keywords, action triggers, checkpoints and room save
// data must parse or be refused without reading past the bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/actions/hom_action_trigger_manager.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/item_save_data.h"
#include "hom/tables/action_data.h"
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
    vfs::FileData data;
    Fill(data, bytes, size);
    store.Parse(data);
    return 0;
}
