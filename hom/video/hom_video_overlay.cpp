/*
 * Plays one video as an overlay, from a decoded stream or from an effect entry, optionally with
 * sliding edge pieces around it. Load must come first, as it finds the table row that embedding,
 * panel and drawing read; EmbedInRoom may then add a helper item so that the video draws at a
 * layer of the room. Tick advances the source and calls Close at its end; with edge pieces,
 * closing goes on over later ticks until they have slid out. The destructor reports the end to the
 * minigame.
 */
#include "hom/video/hom_video_overlay.h"

#include <algorithm>

#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/render/theora_stream.h"
#include "engine/ui/effect_entries.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/item_save_data.h"
#include "hom/tables/presentation/video_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_video_overlay";
// How long the first frame of a stream may take to come.
constexpr uint32_t kFirstFrameWaitMs = 10;
constexpr uint32_t kFirstFrameTries = 25;
// An embed item at this layer has none of its own: the row's layer counts.
constexpr int32_t kNoItemLayer = -9998;

struct EdgePiece {
    const char* name;
    float x, y; // the direction it leaves in
};
constexpr EdgePiece kEdgePieces[] = {
    {"panel_top", 0.0f, -1.0f},
    {"panel_bottom", 0.0f, 1.0f},
    {"panel_left", -1.0f, 0.0f},
    {"panel_right", 1.0f, 0.0f},
};

} // namespace

// --- Edge pieces ---------------------------------------------------------------------------------

VideoOverlayUIPanel::VideoOverlayUIPanel(ui::UIWidget* root, const std::string& name, const math::Vec2& direction)
    : root(root)
    , name(name)
    , direction(direction)
{
    Prepare();
}

// A later overlay may find the same panel, and its pieces read their resting place from the
// widget, so the widget must be put back.
VideoOverlayUIPanel::~VideoOverlayUIPanel() { PlaceAt(inPos); }

void VideoOverlayUIPanel::Prepare()
{
    widget = root ? root->FindChild(name) : nullptr;
    if (!widget)
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    inPos = WidgetPos();
    // One whole screen away: on a screen 1024 wide, a left piece resting at x 0 leaves to -1024.
    outPos = inPos + math::Vec2(direction.x * static_cast<float>(screen.width),
                                direction.y * static_cast<float>(screen.height));
}

// --- The render helper ---------------------------------------------------------------------------

void VideoOverlayRenderHelper::RenderBody(const math::Vec2& /*topLeft*/, const math::Vec2& offset, float scale)
{
    if (!overlay)
        return;
    // Opens the gate in HOMVideoOverlay::Render, which refuses other calls while a helper exists.
    drawing = true;
    overlay->Render(offset, scale);
    drawing = false;
}

// --- The overlay ---------------------------------------------------------------------------------

HOMVideoOverlay::HOMVideoOverlay()
    : HOMOverlay("video", nullptr)
{
    type = kVideo;
}

// The subscription goes first, so that dropping the helper does not call back into this object.
// The close callback fires here rather than in Close, while the stream and entry still exist. The
// panel is hidden before its pieces go, as each piece jumps back to its resting place.
HOMVideoOverlay::~HOMVideoOverlay()
{
    HOMItemRegistry::Get().Event(HOMItemRegistry::kRemoved).Unsubscribe(this);
    DropRenderHelper();
    if (closeCallback)
        closeCallback(this, closeMinigame);
    if (panel)
        panel->SetVisible(false);
    panels.clear();
    stream.reset();
    if (entry)
        ui::EffectEntrySource::Current().Release(std::exchange(entry, nullptr));
}

bool HOMVideoOverlay::Load(const std::string& name, const std::string& typeGiven)
{
    if (name.empty())
        return false;
    row = VideoOverlayData::Get().Find(name);
    videoName = name;
    // The row's type beats the caller's, and the default fills in when both are empty.
    playType = row && !row->Type.empty() ? row->Type : typeGiven;
    if (playType.empty())
        playType = kDefaultType;
    skippable = !(row && row->DisableSkip);
    if (util::EqualsNoCase(playType, kStreamType)) {
        // The decoder's workers may write to the log.
        util::Log::Instance().EnableThreadSafety(true);
        Graphics* graphics = Graphics::Get();
        stream.reset(graphics ? graphics->CreateVideoImage(name) : nullptr);
        // Neither a clip nor the name of one still to come: the stream is dropped and Load reports
        // failure.
        if (stream && !stream->HoldsClip() && stream->pendingName.empty())
            stream.reset();
        if (stream) {
            stream->WaitForFrames(kFirstFrameWaitMs, kFirstFrameTries);
            stream->SetLooping(false);
            stream->SetPaused(true);
            stream->IsReady();
        }
    } else {
        entry = ui::EffectEntrySource::Current().Acquire(playType, name);
        if (entry) {
            entry->SetCanSkip(skippable);
            entry->SetLooping(false);
            entry->Tick(0.0f, false);
        }
    }
    return stream || entry;
}

void HOMVideoOverlay::EmbedInRoom(HOMRoom* room)
{
    if (!room || !row)
        return;
    int32_t layer = row->EmbedLayer;
    if (!row->EmbedItem.empty()) {
        if (HOMItem* item = room->FindItem(row->EmbedItem, false, nullptr)) {
            // One layer under the item: layer 12 puts the video at 11. A missing item, or one
            // without a layer of its own, falls back to the row's EmbedLayer.
            if (item->layer != kNoItemLayer)
                layer = item->layer - 1;
        } else {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find item '" << row->EmbedItem << "' in room!!";
        }
    } else if (layer < 0) {
        return;
    }
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    // Background bounds are shares of the screen: 0.25 to 0.75 on a width of 1000 gives x 250 and
    // width 500.
    const math::Vec2 min{room->backgroundMin.x * w, room->backgroundMin.y * h};
    const math::Vec2 max{room->backgroundMax.x * w, room->backgroundMax.y * h};
    auto* helper = new VideoOverlayRenderHelper(room, this);
    helper->Init("_" + row->Name + "_render_helper", "", static_cast<int32_t>(min.x), static_cast<int32_t>(min.y),
                 static_cast<int32_t>(max.x - min.x), static_cast<int32_t>(max.y - min.y), layer, "");
    room->AddItem(helper);
    room->SortItems(true);
    renderHelper = helper;
    helperRoom = room;
    // The helper sits among the room's items and may be removed before the video ends; the event
    // then clears the pointer.
    HOMItemRegistry::Get().Event(HOMItemRegistry::kRemoved).Subscribe(this, &OnItemRemoved, nullptr);
}

void HOMVideoOverlay::OnItemRemoved(HOMItem* item, void* self, void* /*user*/)
{
    auto* overlay = static_cast<HOMVideoOverlay*>(self);
    if (item && item == overlay->renderHelper) {
        overlay->renderHelper = nullptr;
        overlay->helperRoom = nullptr;
    }
}

void HOMVideoOverlay::SetCloseCallback(CloseCallback callback, HOMMinigameBase* minigame)
{
    closeCallback = callback;
    closeMinigame = minigame;
}

// A second call does nothing, which lets Close, Tick and the destructor each call it.
void HOMVideoOverlay::DropRenderHelper()
{
    if (!renderHelper)
        return;
    renderHelper->Kill();
    HOMItemSaveData::Current().RemoveItem(renderHelper);
    renderHelper = nullptr;
    helperRoom = nullptr;
}

void HOMVideoOverlay::BuildPanel()
{
    if (!row || row->UIPanel.empty())
        return;
    ui::UIManager& manager = ui::UIManager::Get();
    panel = manager.FindPanel(row->UIPanel);
    if (!panel)
        panel = manager.LoadPanel("ui/" + row->UIPanel + ".ui");
    if (!panel)
        return;
    for (const EdgePiece& piece : kEdgePieces) {
        if (!panel->FindChild(piece.name))
            continue;
        auto made = std::make_unique<VideoOverlayUIPanel>(panel, piece.name, math::Vec2(piece.x, piece.y));
        made->Finish(false);
        made->SlideIn();
        panels.push_back(std::move(made));
    }
    if (!row->Text.empty()) {
        // title[INTRO],note[SKIP] puts INTRO into the widget title and SKIP into note; names the
        // panel lacks are passed over.
        for (const std::string& part : util::Tokenize(row->Text, ",;|")) {
            std::string widgetName;
            std::string text;
            util::SplitBrackets(part, widgetName, text, '[', ']');
            if (ui::UIWidget* widget = panel->FindChild(widgetName))
                widget->SetText(text);
        }
    }
    panel->SetVisible(true);
    manager.BringToFront(panel);
}

void HOMVideoOverlay::Open(const std::string& /*openAnimation*/, const std::string& /*backdrop*/)
{
    // A second Open would build a second set of pieces over the same widgets.
    if (opened)
        return;
    BuildPanel();
    HOMOverlay::Open("", "");
}

void HOMVideoOverlay::Close(const std::string& /*closeAnimation*/)
{
    if (closed || closeRequested)
        return;
    closeRequested = true;
    // No pieces to wait for, so the overlay ends at once. Otherwise the end waits until Tick sees
    // each piece hidden.
    if (panels.empty()) {
        DropRenderHelper();
        HOMOverlay::Close("");
        return;
    }
    closing = true;
    for (auto& piece : panels)
        piece->SlideOut();
}

void HOMVideoOverlay::Tick(float dt)
{
    if (closed)
        return;
    HOMOverlay::Tick(dt);
    // The pointer is only compared with the room's list, not followed, so it may already be stale.
    if (renderHelper && helperRoom &&
        std::find(helperRoom->items.begin(), helperRoom->items.end(), renderHelper) == helperRoom->items.end()) {
        renderHelper = nullptr;
        helperRoom = nullptr;
    }
    if (entry) {
        if (closeRequested) {
            // A zero step keeps the last picture on show while the pieces slide out.
            entry->Tick(0.0f, false);
        } else {
            entry->Tick(dt, false);
            if (entry->CurrentFrame() >= entry->FrameCount())
                Close("");
        }
    }
    if (stream) {
        if (closeRequested) {
            stream->SetPaused(true);
            stream->IsReady();
        } else {
            stream->IsReady();
            // The stream is given no dt, so pausing it is what makes it stop when game time stands
            // still.
            stream->SetPaused(dt <= 0.0f);
            if (stream->IsDone())
                Close("");
        }
    }
    for (auto& piece : panels)
        piece->Tick(dt);
    if (closing && std::all_of(panels.begin(), panels.end(),
                               [](const auto& piece) { return piece->GetState() == ui::UIGenSlidingPanel::kHidden; })) {
        DropRenderHelper();
        closed = true;
    }
}

void HOMVideoOverlay::DrawVideo(const math::Vec2& offset, float zoom)
{
    Graphics* graphics = Graphics::Get();
    if (stream && stream->HasFrame() && graphics) {
        ScreenVertex quad[Graphics::kQuadVertexCount];
        // With pos 100, offset 40 and zoom 2 the quad starts at 120.
        Graphics::BuildQuad((pos - offset) * zoom, scale * zoom, {0.0f, 0.0f}, {stream->uExtent, stream->vExtent},
                            0xFFFFFFFFu, quad);
        graphics->SetTexture(0, stream.get());
        graphics->DrawArray(quad, Graphics::kQuadVertexCount, 3);
    }
    if (entry)
        entry->Draw(offset, zoom);
}

void HOMVideoOverlay::Render(const math::Vec2& offset, float zoom)
{
    // A direct call ends here while a helper exists; only the one made from its RenderBody gets
    // past, so the video keeps its layer in the room and is not drawn twice.
    if (renderHelper && !renderHelper->drawing)
        return;
    if (row && row->RenderOverUI)
        return;
    DrawVideo(offset, zoom);
}

void HOMVideoOverlay::RenderTop(const math::Vec2& offset, float zoom)
{
    if (renderHelper || !(row && row->RenderOverUI))
        return;
    DrawVideo(offset, zoom);
}

void HOMVideoOverlay::Skip(int32_t flag)
{
    // Skipping only asks the entry; closing is still left to Tick, which watches the entry's
    // frames.
    if (skippable && flag == 0 && entry && entry->CanSkip())
        entry->RequestSkip();
}

bool HOMVideoOverlay::OnButtonClick(int32_t /*button*/, const math::Vec2& /*pos*/, int32_t flag)
{
    Skip(flag);
    // Taken even when the video cannot be skipped, so the click does not reach what lies below.
    return true;
}

bool HOMVideoOverlay::OnClick(const math::Vec2& /*pos*/, int32_t flag)
{
    Skip(flag);
    return true;
}

} // namespace hom
