/*
 * Fills the room, room frame, zoom and scroll tables from their script entries. Each constructor
 * hands its file and table name to DesignTable and then calls Build(), and ReadEntry turns one
 * entry into one record, with defaults for missing fields. The finished record goes to AddRecord
 * under its name. Rooms do more: an accepted room may become the first room and joins the group of
 * its subgame, so RoomData must know the default subgame before it builds.
 */
#include "hom/tables/room_data.h"

#include <algorithm>
#include <memory>

#include "engine/script/lua_readers.h"
#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "hom/sys_opt/content_policy.h"
#include "hom/tables/table_fields.h"

namespace hom {

using script::GetFloat;
using script::GetInt;
using script::GetString;
using script::GetVec2;

namespace {

// Also the line between a usable axis and an absent one: the -1 that ZoomData uses as its default
// falls below it.
constexpr float kSmallestScale = 0.00001f;

void LogEnterKeyword(const std::string& keyword, const char* problem)
{
    LOG_MSG(util::MSG_BADDATA, "hom_data") << "Room enter keyword '" << keyword << "' " << problem;
}

// False for NaN too: a scale that is not a number is no scale.
bool IsScale(float axis) { return axis >= kSmallestScale; }

// Tests before clamping, since a clamp alone would turn 0 or -1 into 0.1 instead of the neutral 1.
// So 0.05 gives 0.1, 20 gives 16, and 0, a negative or NaN gives 1.
float ZoomAxis(float axis) { return IsScale(axis) ? std::clamp(axis, 0.1f, 16.0f) : 1.0f; }

} // namespace

// Repairs run in the order tag, list, '!', each on what the one before left, while the messages
// quote the keyword as written. "a[2]" becomes "a", and so does "a,b".
std::string CheckEnterKeyword(const std::string& keyword)
{
    std::string name;
    std::string tag;
    util::SplitBrackets(keyword, name, tag, '[', ']');
    if (!tag.empty())
        LogEnterKeyword(keyword, "should not contain value tags!!");
    else
        name = keyword;
    const std::vector<std::string> pieces = util::Tokenize(name, ",;|");
    if (pieces.size() > 1) {
        LogEnterKeyword(keyword, "should be singular!!");
        name = pieces[0];
    }
    // Comes last so that only the surviving piece counts: "a,!b" stays "a", while "!a,b" ends
    // empty. The whole keyword is dropped, not just the '!'.
    if (name.find('!') != std::string::npos) {
        LogEnterKeyword(keyword, "should not contain '!' qualifier!!");
        name.clear();
    }
    return name;
}

RoomData::RoomData() : DesignTable(kFile, kTable, TableRead::WholeFile)
{
    HOMContentPolicy* opt = HOMContentPolicy::Get();
    defaultSubgame_ = opt ? opt->GetDefaultSubgame() : "main";
    // Has to stay in this constructor: called from the base constructor, a virtual call would not
    // reach this ReadEntry. It also has to follow the default subgame, which ReadEntry gives to
    // rooms that name none.
    Build();
}

void RoomData::ReadEntry(const luaplus::Value& e)
{
    auto room = std::make_unique<RoomInfo>();
    RoomInfo& r = *room;
    r.name = GetString(e, "Name", "");
    r.file = GetString(e, "File", "");
    r.layout = GetString(e, "Layout", "");
    r.onLoad = GetString(e, "OnLoad", "");
    r.onEnter = GetString(e, "OnEnter", "");
    r.music = GetString(e, "Music", "");
    r.ambient = GetString(e, "Ambient", "");
    r.ambientSet = GetString(e, "AmbientSet", "");
    r.footstep = GetString(e, "Footstep", "");
    r.subgame = GetString(e, "Subgame", defaultSubgame_.c_str());
    r.frame = GetString(e, "Frame", "");
    r.enterKeyword = GetString(e, "EnterKeyword", "");
    r.onFirstLoad = GetString(e, "OnFirstLoad", "");
    r.onFirstEnter = GetString(e, "OnFirstEnter", "");
    r.environment = GetString(e, "Environment", "");
    r.unmanagedAssets = GetFlag(e, "UnmanagedAssets", false);
    r.disableGenericSound = GetFlag(e, "DisableGenericSound", false);
    r.localized = GetFlag(e, "Localized", false);
    r.canScroll = GetFlag(e, "CanScroll", false);
    r.canMouseScroll = GetFlag(e, "CanMouseScroll", false);
    r.enableFailMsg = GetFlag(e, "EnableFailMsg", false);
    r.enableCombiHints = GetFlag(e, "EnableCombiHints", false);
    r.scrollSpeed = GetFloat(e, "ScrollSpeed", 1.5f);
    r.scrollThreshold = GetFloat(e, "ScrollThreshold", 0.1f);
    r.precache = GetString(e, "Precache", "");
    r.roomTags = GetString(e, "RoomTags", "");
    // Split on commas alone, so a '|' stays inside a piece; the zoom lists split on both.
    r.precacheList = util::Tokenize(r.precache, ",");
    r.roomTagList = util::Tokenize(r.roomTags, ",");
    if (!r.enterKeyword.empty())
        r.enterKeyword = CheckEnterKeyword(r.enterKeyword);

    // From here the unique_ptr no longer frees the record. When AddRecord refuses it, the room
    // must stay out of firstRoom_ and the subgame lists, so nothing below runs.
    RoomInfo* record = room.release();
    if (!AddRecord(record->name, record))
        return;
    if (!firstRoom_)
        firstRoom_ = record;
    // A room with an empty subgame is still a record and may be the first room, but belongs to no
    // group.
    if (record->subgame.empty())
        return;
    // A new subgame goes into the set for lookup by name and into the vector for order. Both point
    // to one object, so rooms added later show in both.
    RoomSubgameInfo* subgame = subgames_.Find(record->subgame);
    if (!subgame) {
        subgame = new RoomSubgameInfo{record->subgame, {}};
        subgames_.Add(subgame->name, subgame);
        subgameOrder_.push_back(subgame);
    }
    subgame->rooms.push_back(record);
}

RoomFrameData::RoomFrameData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void RoomFrameData::ReadEntry(const luaplus::Value& e)
{
    auto frame = std::make_unique<RoomFrameInfo>();
    RoomFrameInfo& r = *frame;
    r.name = GetString(e, "Name", "");
    r.topLeft = GetString(e, "TopLeft", "");
    r.topRight = GetString(e, "TopRight", "");
    r.bottomLeft = GetString(e, "BottomLeft", "");
    r.bottomRight = GetString(e, "BottomRight", "");
    r.left = GetString(e, "Left", "");
    r.right = GetString(e, "Right", "");
    r.top = GetString(e, "Top", "");
    r.bottom = GetString(e, "Bottom", "");
    r.midTop = GetString(e, "MidTop", "");
    r.midBottom = GetString(e, "MidBottom", "");
    r.midLeft = GetString(e, "MidLeft", "");
    r.midRight = GetString(e, "MidRight", "");
    r.exitName = GetString(e, "ExitName", "");
    r.exitImage = GetString(e, "ExitImage", "");
    r.exitOverImage = GetString(e, "ExitOverImage", "");
    r.exitAlignment = GetString(e, "ExitAlignment", "");
    r.defaultLayer = GetString(e, "DefaultLayer", "");
    r.cornerOffsetX = GetInt(e, "CornerOffsetX", 0);
    r.cornerOffsetY = GetInt(e, "CornerOffsetY", 0);
    r.exitOffsetX = GetInt(e, "ExitOffsetX", 0);
    r.exitOffsetY = GetInt(e, "ExitOffsetY", 0);
    r.borderX = GetInt(e, "BorderX", 0);
    r.borderY = GetInt(e, "BorderY", 0);
    RoomFrameInfo* record = frame.release();
    AddRecord(record->name, record);
}

ZoomData::ZoomData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void ZoomData::ReadEntry(const luaplus::Value& e)
{
    auto zoom = std::make_unique<ZoomInfo>();
    ZoomInfo& r = *zoom;
    r.name = GetString(e, "Name", "");
    r.image = GetString(e, "Image", "");
    r.mask = GetString(e, "Mask", "");
    r.distortion = GetFloat(e, "Distortion", 0.0f);
    r.useNoRender = GetFlag(e, "UseNoRender", false);
    // The default fails IsScale, so an entry without Scale goes on to ScaleX and ScaleY. One bad
    // axis replaces both: Scale (2, 0) with ScaleX and ScaleY absent gives (1, 1), not (2, 1).
    math::Vec2 scale = GetVec2(e, "Scale", math::Vec2(-1.0f, -1.0f));
    if (!IsScale(scale.x) || !IsScale(scale.y))
        scale = math::Vec2(GetFloat(e, "ScaleX", 1.0f), GetFloat(e, "ScaleY", 1.0f));
    r.scale = math::Vec2(ZoomAxis(scale.x), ZoomAxis(scale.y));
    r.hiddenItems = util::Tokenize(GetString(e, "HiddenItems", ""), ",|");
    r.hideItems = util::Tokenize(GetString(e, "HideItems", ""), ",|");
    ZoomInfo* record = zoom.release();
    AddRecord(record->name, record);
}

ScrollData::ScrollData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void ScrollData::ReadEntry(const luaplus::Value& e)
{
    auto scroll = std::make_unique<ScrollInfo>();
    ScrollInfo& r = *scroll;
    r.name = GetString(e, "Name", "");
    r.image = GetString(e, "Image", "");
    r.speed = GetVec2(e, "Speed", math::Vec2(0.0f, 0.0f));
    r.duration = GetFloat(e, "Duration", 0.0f);
    r.endActions = GetString(e, "EndActions", "");
    // Appended as they come, with no sort by Time; a step without Time gets 0.
    script::ForEachTable(script::GetField(e, "Actions"), [&r](const luaplus::Value& timed) {
        r.actions.push_back({GetFloat(timed, "Time", 0.0f), GetString(timed, "Actions", "")});
    });
    ScrollInfo* record = scroll.release();
    AddRecord(record->name, record);
}

} // namespace hom
