/*
 * Plays a video clip as a textured quad over a room item. SetImage only notes a name; LoadPending
 * does the loading, called from Update or GetAnimationTime. Tick calls Update with the frame time,
 * or with zero when the item is hidden, and OnVisibleChanged calls it with force so that a waiting
 * clip loads at once. Update pauses or runs the stream and sets the cutscene bars; while it runs,
 * the updating flag makes OnVisibleChanged wait until it has finished.
 */
#include "hom/items/video/hom_item_stream.h"

#include <algorithm>

#include "engine/math/colour.h"
#include "engine/num/param_set.h"
#include "engine/render/graphics.h"
#include "engine/render/screen_vertex.h"
#include "engine/render/theora_stream.h"
#include "engine/util/log.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_spec.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/presentation/noninteractive_scenes_data.h"

namespace hom {

namespace {

constexpr uint32_t kFirstFrameWaitMs = 10;
constexpr uint32_t kFirstFrameTries = 25;

bool HasFlag(const HOMItem& item, const char* flag)
{
    return item.info && num::ParamSet(item.info->properties).GetFlag(flag, false);
}

} // namespace

HOMItemStream::HOMItemStream(HOMRoom* room) : HOMItem(room), bars(*this) {}

HOMItemStream::~HOMItemStream()
{
    // The stream goes first, and with it the finished event that holds a pointer to this item.
    stream.reset();
    bars.Show(false);
    placeholder.Release();
}

void HOMItemStream::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                         int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    if (!RoomTestLoadsNoAssets)
        SetImage(SourceName(itemParam, itemImage, itemName));
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    // HasFlag answers false while there is no info, so the flag is read after the base
    // initialisation.
    canClick = HasFlag(*this, "CanClick");
}

void HOMItemStream::OnStreamFinished(TheoraStream*, void* self, void*)
{
    HOMItemRegistry::Get().Notify(HOMItemRegistry::kAnimationSignal, static_cast<HOMItemStream*>(self));
}

void HOMItemStream::SetImage(const std::string& name)
{
    pendingName = name;
    pending = true;
}

void HOMItemStream::LoadPending()
{
    // The request is taken and cleared before any loading. An empty name ends here: bars and scene
    // are dropped, but the current stream stays.
    const std::string name = std::move(pendingName);
    pendingName.clear();
    pending = false;
    bars.Show(false);
    scene = nullptr;
    if (name.empty())
        return;
    HOMItem::SetImage(name);
    stream.reset();
    placeholder.Release();
    checkFirstFrame = true;
    // The decoder's workers may write to the log.
    util::Log::Instance().EnableThreadSafety(true);
    Graphics* graphics = Graphics::Get();
    stream.reset(graphics ? graphics->CreateVideoImage(name) : nullptr);
    if (!stream)
        return;
    stream->WaitForFrames(kFirstFrameWaitMs, kFirstFrameTries);
    usedArea = {stream->uExtent, stream->vExtent};
    stream->SetLooping(true);
    stream->finished.Subscribe(this, &OnStreamFinished, nullptr);
    stream->IsReady();
    // The stream is left paused after loading; Update decides whether it runs.
    stream->SetPaused(true);
    scene = NonInteractiveScenesData::Get().Find(name);
    if (HasFlag(*this, "NoLoop"))
        stream->SetLooping(false);
    PreloadResources();
    if (room)
        Site()->RequestRefresh();
}

void HOMItemStream::Update(float dt, bool force)
{
    const bool wasUpdating = updating;
    updating = true;
    const bool playing = !Paused && dt > 0.0f;
    // Without force, a clip loads only if the item was visible at the last refresh and still is,
    // so a hidden item keeps just the name.
    if (pending && (force || (lastVisible && IsVisible())))
        LoadPending();
    if (!stream) {
        bars.Show(false);
        updating = wasUpdating;
        return;
    }
    stream->IsReady();
    stream->SetPaused(!playing);
    // Checked once per load. RenderBody prefers a stream frame, so one that arrives later replaces
    // the placeholder.
    if (checkFirstFrame && !stream->HasFrame()) {
        LOG_MSG(util::MSG_WARNING, "hom_item_stream")
            << "Current stream does not have valid frame, attempting to use placeholder image '" << image
            << "' !!";
        if (!image.empty())
            placeholder.Create(ResolveImagePath(image), {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    }
    checkFirstFrame = false;
    if (playing && room)
        Site()->RequestRefresh();
    updating = wasUpdating;
    // Replays a visibility change held back during this update. In a nested call updating is still
    // true here, so the outermost call does it.
    if (visibilityDeferred && !updating) {
        visibilityDeferred = false;
        OnVisibleChanged();
    }
    if (scene)
        bars.Show(playing && stream->HoldsClip() && !stream->IsDone(), scene);
}

void HOMItemStream::Tick(float dt)
{
    if (IsVisible() || zoomHidden) {
        // Update loads a waiting clip only with lastVisible set, so an item that has just become
        // visible is refreshed first.
        if (pending && !lastVisible && IsVisible())
            RefreshVisibility(false);
        Update(dt, false);
    } else {
        bars.Show(false);
        // Zero time counts as not playing, so this call pauses the stream.
        Update(0.0f, false);
    }
    HOMItem::Tick(dt);
}

void HOMItemStream::RenderBody(const math::Vec2&, const math::Vec2& offset, float viewScale)
{
    if (!IsVisible())
        return;
    const uint32_t argb = math::MakeARGB(colour.x, colour.y, colour.z, alpha * colour.w);
    // With offset 100 and scale 2, an item at x 300 is drawn at 400, and a width of 50 becomes
    // 100.
    const math::Vec2 at = (pos - offset) * viewScale;
    const math::Vec2 extent = size * viewScale;
    if (stream && stream->HasFrame()) {
        Graphics* graphics = Graphics::Get();
        if (!graphics)
            return;
        ScreenVertex quad[Graphics::kQuadVertexCount];
        Graphics::BuildQuad(at, extent, {0.0f, 0.0f}, usedArea, argb, quad);
        graphics->SetTexture(0, stream.get());
        graphics->DrawArray(quad, Graphics::kQuadVertexCount, 3);
    } else if (placeholder.HasImage()) {
        placeholder.SetTransform(at, extent, 0.0f, argb);
        placeholder.Render();
    }
}

bool HOMItemStream::HitTest(const math::Vec2& point) { return canClick && HOMItem::HitTest(point); }

void HOMItemStream::OnVisibleChanged()
{
    if (updating || visibilityDeferred) {
        visibilityDeferred = true;
        return;
    }
    HOMItem::OnVisibleChanged();
    if (!IsVisible()) {
        if (stream)
            stream->Close();
    } else if (stream && !pending) {
        // With a name pending the old stream stays closed, because the forced update below
        // replaces it.
        stream->Open();
    }
    Update(0.0f, true);
}

void HOMItemStream::ReservedHookA()
{
    // Forgets that the item was shown, so its next visibility refresh can count as a change and
    // reopen the stream that ReservedHookB closed.
    if (stream)
        lastVisible = false;
}

void HOMItemStream::ReservedHookB()
{
    if (stream)
        stream->Close();
}

void HOMItemStream::GetResourceNames(std::vector<std::string>& out)
{
    if (!image.empty())
        out.push_back(image + "[stream]");
}

bool HOMItemStream::GetAnimationTime(float& duration, float& time)
{
    // Loads even while hidden, so the caller gets the times of the requested clip and not of the
    // previous one.
    if (pending)
        LoadPending();
    if (!stream)
        return false;
    duration = stream->duration;
    time = stream->position;
    return true;
}

void HOMItemStream::SetAnimationTime(float t)
{
    // For a clip of 12 seconds, 15 seeks to 12 and -1 to 0.
    if (stream && stream->HoldsClip())
        stream->Seek(std::clamp(t, 0.0f, stream->duration));
}

} // namespace hom
