// Arbitrary bytes as an inventory's saved block (either form): reading must
// neither crash nor read past the bytes; a refused block leaves the
// inventory as it was, and an accepted one writes out as a block that reads
// back to the same entries.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/tables/items/item_data.h"
#include "tests/support/memory_script_source.h"

namespace {

void BuildItems()
{
    testkit::MemoryScriptSource files;
    files.Put(hom::ItemData::kFile, "Items = { { Name = 'Key' }, { Name = 'Bag', ContainerSize = 2 },"
                                    " { Name = 'Box', ContainerSize = 1 }, { Name = 'Coin', IsMultiItem = true } }");
    hom::ItemData::Get();
}

struct Image {
    std::string name;
    int32_t count;
    int32_t uses;
    std::string container;
    bool operator==(const Image&) const = default;
};

std::vector<Image> Entries(const hom::HOMInventory& inventory)
{
    std::vector<Image> out;
    for (int32_t i = 0; i < inventory.GetEntryCount(); ++i) {
        const hom::InventoryEntry* entry = inventory.GetEntry(i);
        // The text form leaves out counts and uses below 1, which read back as 0.
        out.push_back({entry->item->name, std::max(0, entry->count), std::max(0, entry->uses),
                       entry->container ? entry->container->item->name : ""});
        if (entry->IsContainer() && inventory.CountContained(entry) < 0)
            __builtin_trap();
    }
    return out;
}

bool Read(hom::HOMInventory& inventory, const uint8_t* data, size_t size)
{
    vfs::FileData buffer;
    uint8_t* block = buffer.Allocate(static_cast<uint32_t>(size));
    std::copy(data, data + size, block);
    const bool read = inventory.ReadBlob(buffer);
    if (buffer.Position() > buffer.Size())
        __builtin_trap();
    return read;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The log stays closed: its lines must not pile up across runs.
    util::Log::Instance().queueWhileClosed = false;
    BuildItems();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hom::HOMInventory inventory(false, nullptr);
    inventory.AddItem("Key", true, 1);
    if (!Read(inventory, data, size)) {
        if (Entries(inventory) != std::vector<Image>{{"Key", 1, 0, ""}})
            __builtin_trap();
        return 0;
    }
    const std::vector<Image> read = Entries(inventory);
    util::MemoryFile out;
    out.Open("memory", util::FILE_WRITE);
    if (!inventory.WriteBlob(out))
        return 0;
    hom::HOMInventory again(false, nullptr);
    if (!Read(again, out.GetData(), out.GetSize()) || Entries(again) != read)
        __builtin_trap();
    return 0;
}
