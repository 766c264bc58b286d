/*
 * Declares the records for video playback and the tables that read them, each table filling its
 * records through its own ReadEntry. An animation or overlay record stands for one row, while a
 * sync set gathers the rows of one name.
 */
#pragma once
// Video playback: video animations with their marked frames
// ("infos/videoanim.lua", "VideoAnim"), video overlays
// ("infos/video_overlay.lua", "VideoOverlay") and sets of items that follow
// a playing video ("infos/video_sync.lua", "VideoSync"). Built on first use.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/num/param_set.h"
#include "hom/tables/design_table.h"

namespace hom {

// ReadEntry writes its own fallbacks over these initialisers, so changing a default here alone
// does not affect rows that omit the field.
struct VideoAnimInfo {
    std::string Name, Video;
    std::vector<int32_t> frames; // ascending
    bool Start = false;
    bool IsBlocking = false;
};

class VideoAnimData : public DesignTable<VideoAnimInfo, VideoAnimData> {
public:
    static constexpr const char* kFile = "infos/videoanim.lua";
    static constexpr const char* kTable = "VideoAnim";

    VideoAnimData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct VideoOverlayInfo {
    std::string Name, Type, UIPanel, Text, EmbedItem;
    int32_t EmbedLayer = -1;
    bool DisableSkip = false;
    bool RenderOverUI = false;
};

class VideoOverlayData : public DesignTable<VideoOverlayInfo, VideoOverlayData> {
public:
    static constexpr const char* kFile = "infos/video_overlay.lua";
    static constexpr const char* kTable = "VideoOverlay";

    VideoOverlayData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct VideoSyncInfo {
    std::string VideoObj, Target;
    // Each coordinate falls back on its own: a row with only AlignSrcX = 0 gets 0, 0.5.
    math::Vec2 alignSrc{0.5f, 0.5f};
    math::Vec2 alignTarget{0.5f, 0.5f};
    int32_t FrameFrom = -1;
    int32_t FrameTo = -1;
    bool SyncPos = false;
    bool SyncRot = false;
    bool SyncScale = false;
    bool SyncAlpha = false;
    // ReadEntry does not set it, so it is false in an entry just read.
    bool used = false; // for the reader's use
    num::ParamSet params;
};

struct VideoSyncSet {
    std::string Name;
    // Held by pointer, so an entry keeps its address when the vector grows; the set can be moved
    // but not copied.
    std::vector<std::unique_ptr<VideoSyncInfo>> entries; // file order
};

class VideoSyncData : public DesignTable<VideoSyncSet, VideoSyncData> {
public:
    static constexpr const char* kFile = "infos/video_sync.lua";
    static constexpr const char* kTable = "VideoSync";

    VideoSyncData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
