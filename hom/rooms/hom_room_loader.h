#pragma once
// A room's scene file: a Lua script whose global "Info" gives the room size
// in pixels and whose global array "Layers" lists one layer per item. Also
// the pictures that stand for a room (thumbnail, icon, preview) and the
// queueing of a room's images on the background loader before the player
// goes there. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace luaplus {
class State;
}

namespace hom {

struct RoomLayerRecord {
    std::string name;
    std::string image;
    std::string blendMode;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
    int32_t layer = 0;
    bool localized = false;
    bool fromLayout = false;
    // Used instead of the pixel rectangle when width is negative.
    math::Vec2 fracPos{0.0f, 0.0f};
    math::Vec2 fracSize{0.0f, 0.0f};
};

struct RoomScene {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<RoomLayerRecord> layers;
};

// False only without a state; nameChecks reports authoring faults in layer names.
bool ReadRoomScene(luaplus::State* state, RoomScene& out, bool nameChecks);
// Loads the script through the script state cache, reads and releases it.
bool LoadRoomScene(const std::string& path, RoomScene& out, bool nameChecks);

// folder + "/" + name; a name without folder stays alone, since a leading
// "/" would make an absolute path of it.
std::string JoinFolder(const std::string& folder, const std::string& name);

// The picture file a layer's item opens: its image in the room's folder,
// or in the language's folder when the layer is localized; empty for an
// image that names a sprite rather than a file.
std::string LayerPictureFile(const RoomLayerRecord& layer, const std::string& roomFolder);

// The path of a room layout: a bare name lives in "layouts/" and gets ".lua".
std::string RoomLayoutPath(const std::string& name);

enum RoomImageKind : int32_t { kRoomThumbnail = 0, kRoomIcon = 1, kRoomPreview = 2 };

// Thumbnails found once are remembered for the rest of the run.
class RoomImageCache {
public:
    static bool Get(const std::string& room, std::string& image, int32_t kind, math::Vec2* offset,
                    math::Vec2* scale);
    static void Set(const std::string& room, const std::string& image, int32_t kind, const math::Vec2& offset,
                    const math::Vec2& scale);
};

bool GetRoomImage(const std::string& room, std::string& image, int32_t kind, math::Vec2* offset,
                  math::Vec2* scale);
void PrecacheRoomImages(const std::string& room, bool clearQueue);
void PrecacheRooms(const std::vector<std::string>& rooms, bool keepListedOnly);

} // namespace hom
