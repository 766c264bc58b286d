#pragma once
// A video played over a room without leaving it: a Theora stream (type
// "stream") or a cutscene entry of another type ("video" by default), drawn
// over the room, over the interface, or between the room's items just in
// front of a named item. Its look is the video's row of
// "infos/video_overlay.lua"; a video without a row plays with the defaults.
// A panel of the row may bring edge pieces ("panel_top", "panel_bottom",
// "panel_left", "panel_right") that slide in from their side while the
// video plays and out again when it ends; the overlay closes once they are
// hidden. It runs on the overlay stack, which owns it once pushed.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/movers/ui_sliding_panel.h"
#include "hom/items/hom_item.h"
#include "hom/overlays/hom_overlay.h"

class TheoraStream;

namespace ui {
class EffectEntry;
}

namespace hom {

class HOMMinigameBase;
class HOMRoom;
class HOMVideoOverlay;
struct VideoOverlayInfo;

// One edge piece: slides its widget between where the layout put it and a
// screen away in its direction, over half a second.
class VideoOverlayUIPanel : public ui::UIGenSlidingPanel {
public:
    VideoOverlayUIPanel(ui::UIWidget* root, const std::string& name, const math::Vec2& direction);
    // The widget goes back to where the layout put it.
    ~VideoOverlayUIPanel() override;
    // Finds the widget again and takes both positions afresh.
    void Prepare() override;

    ui::UIWidget* root;
    std::string name;
    math::Vec2 direction;
};

// The room item that draws an embedded video in the room's item order.
class VideoOverlayRenderHelper : public HOMItem {
public:
    VideoOverlayRenderHelper(HOMRoom* room, HOMVideoOverlay* overlay) : HOMItem(room), overlay(overlay) {}

    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool HitTest(const math::Vec2& /*point*/) override { return false; }
    std::string GetKindName() const override { return "__video_overlay_render_helper"; }

    HOMVideoOverlay* overlay;
    bool drawing = false;
};

class HOMVideoOverlay : public HOMOverlay {
public:
    using CloseCallback = void (*)(HOMVideoOverlay* overlay, HOMMinigameBase* minigame);

    static constexpr const char* kStreamType = "stream";
    static constexpr const char* kDefaultType = "video";

    HOMVideoOverlay();
    ~HOMVideoOverlay() override;

    // False for an empty name or when neither a stream nor an entry is made.
    bool Load(const std::string& videoName, const std::string& playType);
    // Puts the video among the room's items when its row says where.
    void EmbedInRoom(HOMRoom* room);
    void SetCloseCallback(CloseCallback callback, HOMMinigameBase* minigame);

    bool IsFullscreen() override { return true; }
    bool IsSeeThrough() override { return true; }
    bool ReplacesSameType() override { return true; }
    bool BlocksBelow() override { return false; }
    bool OpensImmediately() override { return true; }
    bool ShowsHUDControls() override { return true; }
    bool HoldsScripts() override { return true; }
    void Open(const std::string& openAnimation, const std::string& backdrop) override;
    void Close(const std::string& closeAnimation) override;
    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float zoom) override;
    void RenderTop(const math::Vec2& offset, float zoom) override;
    bool OnButtonClick(int32_t button, const math::Vec2& pos, int32_t flag) override;
    bool OnClick(const math::Vec2& pos, int32_t flag) override;
    int32_t Hint(int32_t /*arg*/) override { return 3; }

    // Draws the stream, then the entry, at the view's offset and zoom.
    void DrawVideo(const math::Vec2& offset, float zoom);

    VideoOverlayRenderHelper* renderHelper = nullptr;
    HOMRoom* helperRoom = nullptr;
    const VideoOverlayInfo* row = nullptr;
    ui::EffectEntry* entry = nullptr;
    std::unique_ptr<TheoraStream> stream;
    std::string videoName;
    std::string playType = kDefaultType;
    std::vector<std::unique_ptr<VideoOverlayUIPanel>> panels;
    bool closing = false;
    bool skippable = true;
    CloseCallback closeCallback = nullptr;
    HOMMinigameBase* closeMinigame = nullptr;

private:
    void BuildPanel();
    void DropRenderHelper();
    void Skip(int32_t flag);
    static void OnItemRemoved(HOMItem* item, void* self, void* user);
};

} // namespace hom
