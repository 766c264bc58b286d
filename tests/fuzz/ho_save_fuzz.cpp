// Arbitrary bytes as the hidden-object parts of a save: as an item-state
// block, which must read without crashing and, when it reads, write out as
// a block that reads to the same records; and as a whole save file of the
// game's layout, whose profile records, keywords, checkpoints and room save
// data must parse or be refused without reading past the bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/item_save_data.h"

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

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Nothing reads the log here; queued entries would only pile up.
    util::Log::Instance().queueWhileClosed = false;
    // Registers the checkpoint block with the store.
    hom::HOMCheckpointManager::Get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    if (size > GameRMS::kMaxSaveSize)
        return 0;
    ItemBlock(bytes, size);
    FuzzStore store;
    store.Reset();
    vfs::FileData data;
    Fill(data, bytes, size);
    store.Parse(data);
    return 0;
}
