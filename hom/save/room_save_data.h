#pragma once
// What survives of a room once the room pool releases it: whether and how
// often the player entered it, its ambient sound and environment, items
// placed into it while playing, action scripts that were running, and named
// values. Per profile slot and room, saved as Lua table text in a chunk of
// the save store ("RoomSaveData").
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/num/named_set.h"
#include "engine/rms/game_rms_lua_chunk.h"

namespace hom {

struct RoomInfo;

struct RoomStrInfo {
    std::string name;
    std::string data;
};

struct RoomValInfo {
    std::string name;
    float value = 0.0f;
};

struct RoomLoadItem {
    std::string name;
    std::string classID;
    std::string param;
    std::string image;
    math::Vec2 pos;
    math::Vec2 size;
    int32_t layerID = 0;
};

struct ActionScriptRecord {
    std::string name;
    std::string target;
    std::string params;
    std::string posData;
};

struct RoomSaveInfo {
    const RoomInfo* room = nullptr;
    std::string ambient;
    std::string environment;
    int32_t enterCount = 0;
    bool isNew = true;
    num::NamedSet<RoomStrInfo*> roomStrings{true, true, false};
    num::NamedSet<RoomValInfo*> roomValues{true, true, false};
    num::NamedSet<RoomLoadItem*> loadItems{true, true, false};
    std::vector<RoomLoadItem*> loadItemOrder;
    std::vector<ActionScriptRecord> actionScripts;

    void ClearLoadItems();
};

// A layout entry made from a placed item: the name carries the item's
// class and parameter as "name[class:param]" for the item factory.
struct SavedLayoutItem {
    std::string name;
    std::string image;
    math::Vec2 pos;
    math::Vec2 size;
    int32_t layer = 0;
    std::string blendMode = "BlendMode.NORMAL";
};

// What the room save data asks of a scene item, and of a room; the scene
// item and the room implement them.
class RoomSaveItem {
public:
    virtual ~RoomSaveItem() = default;
    virtual std::string GetSaveName() const = 0;
    virtual bool IsHidden() const = 0;
    virtual bool IsValid() const = 0;
    virtual bool IsExcluded() const = 0;
    virtual bool IsSavedRoomItem() const = 0;
    // Fills the record with the item's state; false declines.
    virtual bool StoreState(RoomLoadItem& record) = 0;
};

class RoomSaveRoom {
public:
    virtual ~RoomSaveRoom() = default;
    // The room's entry in the room table; null without one.
    virtual const RoomInfo* GetRoomEntry() const = 0;
    // A room that takes no part in room keywords and room state.
    virtual bool SkipsRoomState() const = 0;
    virtual std::vector<RoomSaveItem*> GetSaveItems() = 0;
    // A record for each running action script that is kept.
    virtual void WriteActionScripts(std::vector<ActionScriptRecord>& records) = 0;
    virtual void ResumeActionScript(const ActionScriptRecord& record) = 0;
};

class HOMRoomSaveData : public GameRMSLuaChunk {
public:
    static constexpr int32_t kProfiles = 7;
    static constexpr const char* kTableName = "RoomSaveData";
    // ResetRoom flags.
    static constexpr int32_t kResetEntered = 1;
    static constexpr int32_t kResetNamed = 2;
    static constexpr int32_t kResetLoadItems = 4;

    static HOMRoomSaveData& Get();

    // --- The chunk ---------------------------------------------------------------
    // The single-block layout writes no profile part: there the global part
    // carries every profile's rooms, when any profile has some.
    bool HasGlobalData() const override;
    uint32_t GetVersion() const override { return 0; }
    bool IsStatic() const override { return true; }
    void Reset() override;
    void OnProfileAdded(int32_t index) override;
    void OnProfileDeleted(int32_t index) override;
    std::string GetTableName() const override { return kTableName; }
    bool ReadProfileTable(const luaplus::Value& table, int32_t index) override;
    bool WriteProfileTable(script::WriteLua& writer, int32_t index) override;
    bool ReadGlobalTable(const luaplus::Value& table) override;
    bool WriteGlobalTable(script::WriteLua& writer) override;

    // --- The records of the current profile ------------------------------------
    // Null without a store or a current profile slot.
    RoomSaveInfo* GetRoomInfo(const RoomInfo* room, bool create);
    void OnRoomEntered(const RoomInfo* room);
    bool IsRoomNew(const RoomInfo* room, int32_t* enterCount = nullptr);
    std::string GetAmbient(const RoomInfo* room, const std::string& fallback);
    void SetAmbient(const RoomInfo* room, const std::string& text);
    std::string GetEnvironment(const RoomInfo* room, const std::string& fallback);
    void SetEnvironment(const RoomInfo* room, const std::string& text);
    void ResetRoom(const RoomInfo* room, int32_t flags);
    void StoreRoom(RoomSaveRoom* room);
    void AppendLoadItems(const RoomInfo* room, std::vector<SavedLayoutItem>& layout);
    void SaveActionScripts(RoomSaveRoom& room);
    void ResumeActionScripts(RoomSaveRoom& room);

    void ResetProfile(int32_t index);

private:
    using RoomSet = num::NamedSet<RoomSaveInfo*>;

    HOMRoomSaveData() = default;
    RoomSet* Slot(int32_t index, bool create);

    std::array<std::unique_ptr<RoomSet>, kProfiles> slots_;
};

} // namespace hom
