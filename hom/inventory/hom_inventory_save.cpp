// The inventory's block of the profile record, in one of two forms: a list
// of fixed-size records, or a Lua table as checksummed text. Only the root
// inventory is saved; a mirror writes and reads nothing.
#include <map>
#include <utility>

#include "engine/rms/save_fields.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/abstract_file.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/util/lua_blob.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/sys_opt/factory_policy.h"
#include "hom/tables/items/item_data.h"

namespace hom {

namespace {

constexpr uint32_t kVersionMask = 0xFFFFFF00u;

} // namespace

void InstallInventoryMaker()
{
    SubgameBlockMakers::Get().inventory = []() -> std::unique_ptr<SubgameBlock> {
        HOMFactoryPolicy* opt = HOMFactoryPolicy::Get();
        return std::unique_ptr<SubgameBlock>(opt ? opt->CreateInventory() : nullptr);
    };
}

// --- Writing -------------------------------------------------------------------------------------

bool HOMInventory::WriteBlob(util::AbstractFile& file) const
{
    if (parent_)
        return true;
    // Temporary uses are never saved. The store hands its blocks over as
    // constant, but every inventory it holds was made changeable.
    auto* self = const_cast<HOMInventory*>(this);
    self->RestoreTemporaryUses();
    if (textForm_ || textLoaded_)
        return self->WriteText(file);
    return WriteRecords(file);
}

bool HOMInventory::WriteRecords(util::AbstractFile& file) const
{
    if (!util::WriteUInt32(file, kRecordTag) || !rms::WriteInt32(file, GetEntryCount()))
        return false;
    for (const InventoryEntry* entry : entries_) {
        // A name too long for its field is cut (and the cut logged); such an
        // entry finds no record on the next load.
        if (!rms::WriteNameField(file, entry->item ? entry->item->name : kUnknownItem, "Inventory item name") ||
            !rms::WriteInt32(file, entry->count) || !rms::WriteInt32(file, entry->uses) ||
            !util::WriteUInt32(file, entry->isStatic ? 1u : 0u))
            return false;
    }
    return true;
}

bool HOMInventory::WriteText(util::AbstractFile& file)
{
    script::WriteLua writer;
    if (!writer.OpenMemory())
        return false;
    writer.BeginTable(GetChunkName());
    const bool written = WriteLua(writer);
    writer.EndTable(false);
    if (!written)
        return false;
    util::MemoryFile* text = writer.GetMemory();
    return text && util::WriteUInt32(file, kTextTag) && util::LuaBlob::Write(file, *text);
}

bool HOMInventory::WriteLua(script::WriteLua& writer)
{
    if (parent_)
        return true;
    for (InventoryEntry* entry : entries_) {
        if (!entry->item)
            continue;
        writer.BeginTable("");
        writer.WriteString("Name", entry->item->name);
        if (entry->count > 0)
            writer.WriteInt("Count", entry->count);
        if (entry->uses > 0)
            writer.WriteInt("UseCount", entry->uses);
        if (entry->isStatic)
            writer.WriteInt("IsStatic", 1);
        if (entry->container && entry->container->item)
            writer.WriteString("Container", entry->container->item->name);
        if (!FilterWriteEntry(entry, writer))
            return false;
        writer.EndTable(true);
    }
    return !writer.Failed();
}

// --- Reading -------------------------------------------------------------------------------------

bool HOMInventory::ReadBlob(vfs::FileData& buffer)
{
    if (parent_ || shared_)
        return true;
    uint32_t tag = 0;
    if (!util::ReadUInt32(buffer, tag))
        return false;
    const bool text = (tag & kVersionMask) == kTextTag;
    if (!text && (tag & kVersionMask) != (kRecordTag & kVersionMask))
        return false;
    // Read aside: a damaged block must not cost the player the inventory
    // already in memory.
    std::vector<InventoryEntry*> kept;
    kept.swap(entries_);
    const bool read = text ? ReadText(buffer) : ReadRecords(buffer);
    std::vector<InventoryEntry*> loaded;
    loaded.swap(entries_);
    entries_.swap(kept);
    if (!read) {
        for (InventoryEntry* entry : loaded)
            delete entry;
        LOG_MSG(util::MSG_ERROR, "hom_inventory") << "Damaged inventory block refused; the inventory is kept";
        return false;
    }
    Clear(false);
    entries_.swap(loaded);
    textLoaded_ = textLoaded_ || text;
    return true;
}

bool HOMInventory::ReadRecords(vfs::FileData& buffer)
{
    int32_t count = 0;
    if (!rms::ReadInt32(buffer, count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        std::string name;
        int32_t held = 0;
        int32_t uses = 0;
        uint32_t isStatic = 0;
        if (!rms::ReadNameField(buffer, name) || !rms::ReadInt32(buffer, held) || !rms::ReadInt32(buffer, uses) ||
            !util::ReadUInt32(buffer, isStatic))
            return false;
        const ItemInfo* item = ItemData::Get().Find(name);
        if (!item)
            continue;
        auto* entry = new InventoryEntry;
        entry->item = item;
        entry->count = held;
        entry->uses = uses;
        entry->isStatic = isStatic > 0;
        entries_.push_back(entry);
    }
    return true;
}

bool HOMInventory::ReadText(vfs::FileData& buffer)
{
    // Saves come from the user's folder: the blob runs in a bare state, as
    // text only.
    util::LuaBlob blob;
    luaplus::Value table;
    return blob.Read(buffer) && blob.GetTable(GetChunkName(), table) && ReadLua(table);
}

bool HOMInventory::ReadLua(const luaplus::Value& table)
{
    if (parent_ || shared_)
        return true;
    std::vector<std::pair<InventoryEntry*, std::string>> links;
    const int32_t length = table.Count();
    for (int32_t i = 1; i <= length; ++i) {
        const luaplus::Value element = table.Entry(i);
        if (!element.IsTable())
            continue;
        const std::string name = script::ReadString(element, "Name", "");
        const ItemInfo* item = name.empty() ? nullptr : ItemData::Get().Find(name);
        if (!item)
            continue;
        auto* entry = new InventoryEntry;
        entry->item = item;
        entry->count = script::ReadInt(element, "Count", 0);
        entry->uses = script::ReadInt(element, "UseCount", 0);
        entry->isStatic = script::ReadBool(element, "IsStatic", false);
        if (!FilterReadEntry(entry, element)) {
            delete entry;
            continue;
        }
        const std::string container = script::ReadString(element, "Container", "");
        if (!container.empty())
            links.emplace_back(entry, container);
        entries_.push_back(entry);
    }
    for (const auto& [entry, containerName] : links) {
        InventoryEntry* container = FindEntry(containerName);
        if (!container || !container->IsContainer())
            continue;
        // A saved loop of containers (each inside the other) is cut here.
        bool loop = false;
        for (const InventoryEntry* up = container; up && !loop; up = up->container)
            loop = up == entry;
        if (!loop)
            entry->container = container;
    }
    return true;
}

} // namespace hom
