#pragma once
// The room tables: rooms ("infos/room.lua", "Room") with their subgames,
// room frames ("infos/room_frame.lua", "RoomFrame"), zoom views
// ("infos/zoom.lua", "Zoom") and scrolling layers ("infos/scroll.lua",
// "ScrollLayers"). Built on first use, read once.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "hom/tables/design_table.h"

namespace hom {

struct RoomInfo {
    std::string name;
    std::string file;
    std::string layout;
    std::string onLoad;
    std::string onEnter;
    std::string music;
    std::string ambient;
    // Values with bracketed keyword conditions, kept as written for the
    // keyword set that chooses among them.
    std::string ambientSet;
    std::string footstep;
    std::string subgame;
    std::string frame;
    // One plain keyword; a written value tag, list or "!" is corrected
    // while reading, with a message.
    std::string enterKeyword;
    std::string onFirstLoad;
    std::string onFirstEnter;
    std::string environment;
    bool unmanagedAssets = false;
    bool disableGenericSound = false;
    bool localized = false;
    bool canScroll = false;
    bool canMouseScroll = false;
    bool enableFailMsg = false;
    bool enableCombiHints = false;
    float scrollSpeed = 1.5f;
    float scrollThreshold = 0.1f;
    std::string precache;
    std::string roomTags;

    std::vector<std::string> precacheList;
    std::vector<std::string> roomTagList;
};

// The rooms of one subgame, in file order.
struct RoomSubgameInfo {
    std::string name;
    std::vector<const RoomInfo*> rooms;
};

class RoomData : public DesignTable<RoomInfo, RoomData> {
public:
    static constexpr const char* kFile = "infos/room.lua";
    static constexpr const char* kTable = "Room";

    RoomData();

    // Null when no room names the subgame.
    const RoomSubgameInfo* FindSubgame(const std::string& name) const { return subgames_.Find(name); }
    // In the order their names first appear in the file.
    const std::vector<const RoomSubgameInfo*>& Subgames() const { return subgameOrder_; }
    // The first room of the file; null when there is none.
    const RoomInfo* FirstRoom() const { return firstRoom_; }

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    num::NamedSet<RoomSubgameInfo*> subgames_{true, true, false};
    std::vector<const RoomSubgameInfo*> subgameOrder_;
    const RoomInfo* firstRoom_ = nullptr;
    // Asked once before the entries are read.
    std::string defaultSubgame_;
};

// The corrected enter keyword of a room; each correction is logged.
std::string CheckEnterKeyword(const std::string& keyword);

struct RoomFrameInfo {
    std::string name;
    std::string topLeft, topRight, bottomLeft, bottomRight;
    std::string left, right, top, bottom;
    std::string midTop, midBottom, midLeft, midRight;
    std::string exitName;
    std::string exitImage;
    std::string exitOverImage;
    std::string exitAlignment;
    std::string defaultLayer;
    int32_t cornerOffsetX = 0, cornerOffsetY = 0;
    int32_t exitOffsetX = 0, exitOffsetY = 0;
    int32_t borderX = 0, borderY = 0;
};

class RoomFrameData : public DesignTable<RoomFrameInfo, RoomFrameData> {
public:
    static constexpr const char* kFile = "infos/room_frame.lua";
    static constexpr const char* kTable = "RoomFrame";

    RoomFrameData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct ZoomInfo {
    std::string name;
    std::string image;
    std::string mask;
    float distortion = 0.0f;
    bool useNoRender = false;
    // Each axis within 0.1 .. 16.
    math::Vec2 scale{1.0f, 1.0f};
    std::vector<std::string> hiddenItems;
    std::vector<std::string> hideItems;
};

class ZoomData : public DesignTable<ZoomInfo, ZoomData> {
public:
    static constexpr const char* kFile = "infos/zoom.lua";
    static constexpr const char* kTable = "Zoom";

    ZoomData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct ScrollInfo {
    struct TimedAction {
        float time = 0.0f;
        std::string actions;
    };

    std::string name;
    std::string image;
    math::Vec2 speed{0.0f, 0.0f};
    float duration = 0.0f;
    std::string endActions;
    // In file order, whatever their times.
    std::vector<TimedAction> actions;
};

class ScrollData : public DesignTable<ScrollInfo, ScrollData> {
public:
    static constexpr const char* kFile = "infos/scroll.lua";
    static constexpr const char* kTable = "ScrollLayers";

    ScrollData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
