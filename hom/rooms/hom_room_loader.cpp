/*
 * Reads a room's Lua scene into plain records and derives file paths, room pictures and precache
 * requests from them. ReadRoomScene does the parsing on an open state, and LoadRoomScene wraps it
 * with loading and releasing that state for callers that have only a path. GetRoomImage looks in a
 * cache shared by all rooms, then among the sprites, and for thumbnails finally in the scene
 * itself. The precache functions queue files with the background loader and do nothing until it
 * has been started.
 */
#include "hom/rooms/hom_room_loader.h"

#include <map>

#include "engine/math/screen_metrics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/state_cache.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/background_loader.h"
#include "engine/vfs/vfs.h"
#include "hom/tables/room_data.h"
#include "platform/luaplus/lua_state.h"

namespace hom {

namespace {

// Only logs; reading goes on and the layer in question is kept or skipped by the caller.
void Fault(const std::string& text) { LOG_MSG(util::MSG_BADDATA, "hom_room_loader") << text; }

// The name must not be empty, since front and back are read unchecked; ReadRoomScene skips
// nameless layers before calling this. The tests are independent, so "lamp copy" is reported
// twice, for the space and for the copy.
void CheckName(const std::string& name)
{
    const std::string lower = util::ToLower(name);
    if (lower.front() == '_')
        Fault(name + ": Leading underscore detected in name!!");
    if (lower.back() == '_')
        Fault(name + ": Trailing underscore detected in name!!");
    if (lower.find("__") != std::string::npos)
        Fault(name + ": Double underscore detected in name!!");
    if (lower.find(' ') != std::string::npos)
        Fault(name + ": Space detected in name!!");
    if (lower.find(" copy") != std::string::npos)
        Fault(name + ": Item copy name detected!!");
    if (lower.find("_copy") != std::string::npos)
        Fault(name + ": Item copy name detected!!");
    if (lower.find('[') != std::string::npos) {
        // The last closing bracket has to end the name. In "door[2]x" it is at index 6 of 8
        // characters, not at 7, so the name is reported.
        const size_t close = lower.rfind(']');
        if (close == std::string::npos)
            Fault(name + ": Missing close bracket detected!!");
        else if (close != lower.size() - 1)
            Fault(name + ": Closing bracket is not the last character of item name!!");
    } else if (lower.find(']') != std::string::npos) {
        Fault(name + ": Missing opening bracket detected!!");
    }
}

// The part of a room's File before its first "/" ("" without one).
std::string BaseFolder(const std::string& file)
{
    const size_t slash = file.find('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

bool HasSprite(const std::string& name) { return ui::SpriteSet::Get().FindInstance(name) != nullptr; }

struct CachedImage {
    std::string image;
    math::Vec2 offset{0.0f, 0.0f};
    math::Vec2 scale{1.0f, 1.0f};
    // Storing one kind creates the slots of all three for that room, and this flag tells the
    // filled one from the others.
    bool valid = false;
};

// Keys are lower-case room names, so both Get and Set must convert before they use the map.
std::map<std::string, CachedImage[3]>& ImageCache()
{
    static std::map<std::string, CachedImage[3]> cache;
    return cache;
}

} // namespace

// Fails only for a null state; a scene without usable layers still returns true. Layers are
// appended to out, so the caller should pass a fresh scene.
bool ReadRoomScene(luaplus::State* state, RoomScene& out, bool nameChecks)
{
    if (!state)
        return false;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const luaplus::Value info = script::GetGlobal(state, "Info");
    out.width = script::ReadInt(info, "Width", 0);
    out.height = script::ReadInt(info, "Height", 0);
    if (out.width < 1)
        out.width = static_cast<int32_t>(screen.width);
    if (out.height < 1)
        out.height = static_cast<int32_t>(screen.height);
    const luaplus::Value layers = script::GetGlobal(state, "Layers");
    const int32_t count = layers.Count();
    // Lua lists start at 1, so the loop includes count itself.
    for (int32_t index = 1; index <= count; ++index) {
        const luaplus::Value element = layers.Entry(index);
        if (!element.IsTable())
            continue;
        RoomLayerRecord record;
        record.name = script::ReadString(element, "Name", "");
        if (record.name.empty()) {
            Fault("Nameless item found in room!!");
            continue;
        }
        record.image = script::ReadString(element, "Image", "");
        record.blendMode = script::ReadString(element, "BlendMode", "");
        record.x = script::ReadInt(element, "X", 0);
        record.y = script::ReadInt(element, "Y", 0);
        record.width = script::ReadInt(element, "Width", 0);
        record.height = script::ReadInt(element, "Height", 0);
        record.imageWidth = script::ReadInt(element, "ImageWidth", 0);
        record.imageHeight = script::ReadInt(element, "ImageHeight", 0);
        record.layer = script::ReadInt(element, "LayerID", 0);
        record.localized = script::ReadBool(element, "Localized", false);
        // A width of 200 over an image width of 128 is reported, yet the record is kept unchanged.
        // A missing ImageWidth reads as 0 and is therefore reported for any positive width.
        if (record.imageWidth < record.width)
            Fault(record.name + ": Width = " + std::to_string(record.width) + " is greater than ImageWidth = " +
                  std::to_string(record.imageWidth) + ". Is this correct?");
        if (record.imageHeight < record.height)
            Fault(record.name + ": Height = " + std::to_string(record.height) + " is greater than ImageHeight = " +
                  std::to_string(record.imageHeight) + ". Is this correct?");
        if (nameChecks)
            CheckName(record.name);
        record.fromLayout = true;
        out.layers.push_back(record);
    }
    return true;
}

bool LoadRoomScene(const std::string& path, RoomScene& out, bool nameChecks)
{
    script::StateCache& cache = script::StateCache::Instance();
    luaplus::State* state = cache.Load(path, false);
    if (!state)
        return false;
    const bool read = ReadRoomScene(state, out, nameChecks);
    cache.Release(state);
    return read;
}

// The case of an empty folder avoids a path that starts with a slash.
std::string JoinFolder(const std::string& folder, const std::string& name)
{
    return folder.empty() ? name : folder + "/" + name;
}

// An image without a dot is not a file name and gives an empty result, which Load skips. For the
// folder "hall", "walls.png" becomes "hall/walls.png"; if the layer is localized and the language
// is "DE", the first folder is replaced and the result is "de/walls.png".
std::string LayerPictureFile(const RoomLayerRecord& layer, const std::string& roomFolder)
{
    // The same resolution an item gives its image when it opens it.
    if (layer.image.find('.') == std::string::npos)
        return std::string();
    std::string path = layer.image;
    if (path.find('/') == std::string::npos)
        path = roomFolder + "/" + path;
    if (!layer.localized)
        return path;
    return util::ToLower(ui::UIManager::Get().language + "/" + path.substr(path.find('/') + 1));
}

// Adds only what is missing: "intro" becomes "layouts/intro.lua", while "custom/intro.lua" is
// returned as it is.
std::string RoomLayoutPath(const std::string& name)
{
    std::string path = name;
    if (name.find('/', 1) == std::string::npos)
        path = "layouts/" + name;
    if (name.find('.', 1) == std::string::npos)
        path += ".lua";
    return path;
}

bool RoomImageCache::Get(const std::string& room, std::string& image, int32_t kind, math::Vec2* offset,
                         math::Vec2* scale)
{
    // The kind is used as an index into three slots, so it is checked before the lookup. On a miss
    // the caller's image, offset and scale are not written.
    if (kind < kRoomThumbnail || kind > kRoomPreview)
        return false;
    auto found = ImageCache().find(util::ToLower(room));
    if (found == ImageCache().end() || !found->second[kind].valid)
        return false;
    const CachedImage& entry = found->second[kind];
    image = entry.image;
    if (offset)
        *offset = entry.offset;
    if (scale)
        *scale = entry.scale;
    return true;
}

void RoomImageCache::Set(const std::string& room, const std::string& image, int32_t kind, const math::Vec2& offset,
                         const math::Vec2& scale)
{
    if (kind < kRoomThumbnail || kind > kRoomPreview)
        return;
    ImageCache()[util::ToLower(room)][kind] = {image, offset, scale, true};
}

// The outputs are written only on success, and offset and scale may be null. A picture found as a
// sprite is looked up anew each time; only the result taken from a scene, which costs a file load,
// is stored in the cache.
bool GetRoomImage(const std::string& room, std::string& image, int32_t kind, math::Vec2* offset,
                  math::Vec2* scale)
{
    if (kind < kRoomThumbnail || kind > kRoomPreview)
        return false;
    if (RoomImageCache::Get(room, image, kind, offset, scale))
        return true;
    const RoomInfo* record = RoomData::Get().Find(room);
    if (!record)
        return false;
    // Indexed by kind, so the order must match the constants for thumbnail, icon and preview.
    static const char* const kSuffixes[] = {"_thumbnail", "_icon", "_preview"};
    const std::string sprite = room + kSuffixes[kind];
    math::Vec2 foundOffset{0.0f, 0.0f};
    math::Vec2 foundScale{1.0f, 1.0f};
    std::string found;
    if (HasSprite(sprite)) {
        found = sprite;
    } else if (kind != kRoomThumbnail) {
        return false;
    } else {
        const size_t slash = record->file.find('/');
        const std::string folder = slash == std::string::npos ? std::string() : record->file.substr(0, slash + 1);
        RoomScene scene;
        if (!LoadRoomScene(record->file, scene, false))
            return false;
        const RoomLayerRecord* back = nullptr;
        for (const RoomLayerRecord& layer : scene.layers) {
            if (layer.image.empty() || layer.imageWidth <= 0 || layer.imageHeight <= 0)
                continue;
            // The highest layer number wins, and among equal numbers the first in the scene is
            // kept.
            if (!back || layer.layer > back->layer)
                back = &layer;
        }
        if (!back)
            return false;
        found = folder + back->image;
        // Scale from image pixels to room pixels: a layer 512 wide with an image 1024 wide gives
        // 0.5. The loop above has ruled out image sizes of zero.
        foundScale = {static_cast<float>(back->width) / static_cast<float>(back->imageWidth),
                      static_cast<float>(back->height) / static_cast<float>(back->imageHeight)};
        const size_t first = found.find('/');
        const size_t dot = found.rfind('.');
        if (first != std::string::npos && dot != std::string::npos && dot > first) {
            // Takes the part between the first slash and the last dot: in "hall/back.png" these
            // are at 4 and 9, leaving "back". If a sprite has that name it is used instead of the
            // file, at scale 1.
            const std::string name = found.substr(first + 1, dot - first - 1);
            if (HasSprite(name)) {
                found = name;
                foundScale = {1.0f, 1.0f};
            }
        }
        RoomImageCache::Set(room, found, kRoomThumbnail, foundOffset, foundScale);
    }
    image = found;
    if (offset)
        *offset = foundOffset;
    if (scale)
        *scale = foundScale;
    return true;
}

void PrecacheRoomImages(const std::string& room, bool clearQueue)
{
    vfs::BackgroundLoader& loader = vfs::BackgroundLoader::Instance();
    if (!loader.IsStarted())
        return;
    // The purge comes before the room is looked up, so an unknown room still empties the queue.
    if (clearQueue)
        loader.Purge();
    const RoomInfo* record = RoomData::Get().Find(room);
    if (!record)
        return;
    const std::string base = BaseFolder(record->file);
    const std::string language = ui::UIManager::Get().language;
    RoomScene scene;
    std::vector<std::string> paths;
    if (LoadRoomScene(record->file, scene, false))
        for (const RoomLayerRecord& layer : scene.layers)
            if (!layer.image.empty())
                paths.push_back(JoinFolder(layer.localized ? language : base, layer.image));
    if (!paths.empty())
        loader.RequestFiles(paths, room);
    // Pictures named after the room itself, such as "hall/hall.png", are requested as well. Each
    // extension that exists is queued, and this happens even if the scene could not be read.
    std::vector<std::string> pictures;
    for (const char* extension : {".dds", ".png", ".tga"}) {
        const std::string candidate = JoinFolder(base, room + extension);
        if (vfs::VFS::Instance().Exists(candidate))
            pictures.push_back(candidate);
    }
    if (!pictures.empty())
        loader.RequestFiles(pictures, room);
}

void PrecacheRooms(const std::vector<std::string>& rooms, bool keepListedOnly)
{
    vfs::BackgroundLoader& loader = vfs::BackgroundLoader::Instance();
    if (!loader.IsStarted())
        return;
    if (keepListedOnly)
        loader.Purge(rooms);
    // Passes false so that one room does not purge the requests just queued for the rooms before
    // it.
    for (const std::string& room : rooms)
        PrecacheRoomImages(room, false);
}

} // namespace hom
