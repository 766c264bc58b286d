#pragma once
// The saved states of the scene items a player has changed, one set per
// profile: rooms are rebuilt from their layouts when they load, and each
// item finds its record here to come back as the player left it. Written
// and read as one tagged block of the profile's save data. The operations
// that take a scene item live with the scene item
// (items/hom_item_save_ops.cpp);
// items without a room are neither recorded nor restored, their key needs
// the room's name.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/num/named_set.h"

namespace util {
class AbstractFile;
}

namespace vfs {
class FileData;
}

namespace hom {

class HOMItem;

struct ItemSave {
    // The save key: room name, '_', item name.
    std::string name;
    // The room's name, or "UNKNOWN_ROOM".
    std::string room;
    std::string cursor;
    // The item state's saved text, empty without a state.
    std::string state;
    // The item kind's own state text.
    std::string custom;
    // The picture or animation kept on the item (HOMItem::SetKeptImage).
    std::string image;
    math::Vec2 pos;
    // -999 when the item did not set one.
    int32_t layer = -999;
    float rotation = 0.0f;
    bool active = false;
    bool visible = false;
    bool hint = false;
    bool sparkle = false;
    bool killed = false;
    bool glow = false;
};

class HOMItemSaveData {
public:
    static constexpr uint32_t kTag = 0x49545300;
    // Version 10 adds the kept picture; older blocks read without one.
    static constexpr uint32_t kVersion = 10;
    static constexpr int32_t kNoLayer = -999;
    static constexpr const char* kUnknownRoom = "UNKNOWN_ROOM";
    // Recording modes: records and restores; only restores; neither.
    static constexpr int32_t kRecord = 0;
    static constexpr int32_t kRestoreOnly = 1;
    static constexpr int32_t kSuspended = 2;
    // Numbers of the saved fields in SetItemFlag and SetItemText.
    enum Field : int32_t {
        kActive = 0,
        kVisible = 1,
        kHint = 2,
        kSparkle = 3,
        kKilled = 4,
        kGlow = 5,
        kCursor = 6,
        kState = 7,
        kCustom = 8,
        kImage = 9,
    };

    HOMItemSaveData() = default;
    virtual ~HOMItemSaveData() = default;
    HOMItemSaveData(const HOMItemSaveData&) = delete;
    HOMItemSaveData& operator=(const HOMItemSaveData&) = delete;

    // The current profile's set, else a set that is never written.
    static HOMItemSaveData& Current();
    static std::string MakeSaveKey(const std::string& roomName, const std::string& itemName);

    // --- Operations on a scene item (items/hom_item_save_ops.cpp) ---------------
    // Applies the item's record at initialisation (modes kRecord and
    // kRestoreOnly, restored items only).
    virtual void RestoreItem(HOMItem* item);
    // Records the item's whole state (mode kRecord, recorded items only).
    virtual void UpdateItem(HOMItem* item);
    // One field of an existing record (kCursor to kImage); an item
    // without a record is recorded whole.
    virtual void SetItemText(HOMItem* item, int32_t which, const std::string& text);
    // One flag of an existing record (kActive to kGlow), likewise.
    virtual void SetItemFlag(HOMItem* item, int32_t which, bool value);
    virtual void SetItemFlagBool(HOMItem* item, int32_t which, int32_t number);
    // Drops the item's record.
    virtual void RemoveItem(HOMItem* item);

    // True when every write succeeded; texts too long for their fields are
    // cut, with a log line.
    virtual bool Write(util::AbstractFile& file) const;
    // Replaces the records; false on a foreign tag or a newer version (the
    // records stay) and on a cut-off block (the records read so far stay).
    // A record whose room, key or state names nothing the tables know is
    // damaged: it is dropped and counted, and the rest is read.
    virtual bool Read(vfs::FileData& buffer);
    // The damaged records the last Read dropped.
    int32_t DroppedOnRead() const { return dropped_; }
    // Forgets the room's saved state and deletes its records (the room
    // name without regard to case); nothing for an empty name.
    virtual void ResetRoom(const std::string& roomName);

    // Whether the item's changes are recorded and its record applied: its
    // own switch, unless its item record says it is reset on every load.
    static bool IsRecorded(const HOMItem* item);
    static bool IsRestored(const HOMItem* item);
    // Puts the item into the record's state.
    static void ApplySavedRecord(HOMItem* item, const ItemSave& record);

    // Null while the mode is above kRestoreOnly.
    ItemSave* FindRecord(const std::string& roomName, const std::string& itemName) const;
    // Adds a record under its name; false (the record deleted) when the
    // name is taken.
    bool AddRecord(ItemSave* record);
    void RemoveRecord(const std::string& key) { records_.Remove(key, true); }
    const num::NamedSet<ItemSave*>& Records() const { return records_; }

    int32_t GetMode() const { return mode_; }
    void SetMode(int32_t mode) { mode_ = mode; }

private:
    // The item's existing record for a change of one field; null when the
    // item is not recorded now, or had no record and was recorded whole.
    ItemSave* RecordOfField(HOMItem* item);

    num::NamedSet<ItemSave*> records_{true, true, false};
    int32_t mode_ = kRecord;
    int32_t dropped_ = 0;
};

} // namespace hom
