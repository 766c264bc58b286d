/*
 * Opens Theora clips, fits their picture into a widget and draws it as one textured quad. ClipView
 * owns the clip and its fit, and both widgets go through it. The movie opens its clip in SetClip
 * and draws it in place of the common drawing; the stream opens clips from Tick, when it is
 * visible and holds none, and draws in PostRender. Both wait for a frame after opening, then
 * update the texture and fit the picture. In the stream, current and next carry the choice of clip
 * from one tick to another.
 */
#include "engine/ui/widgets/ui_movie.h"

#include <algorithm>
#include <cmath>

#include "engine/math/crt_rand.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/render/screen_vertex.h"
#include "engine/render/theora_stream.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/ui/widget_host.h"
#include "engine/util/string_utils.h"

namespace ui {

namespace {

// Waits for a decoded frame: tries, and milliseconds between them.
constexpr uint32_t kFrameTries = 25;
// Together with the tries this bounds a wait at 250 ms, during which the calling thread stands
// still.
constexpr uint32_t kFrameWaitMs = 10;
// Aspect ratios closer than this are stretched instead of fitted.
constexpr float kAspectTolerance = 0.05f;

} // namespace

ClipFit FitClip(float p, float q, const math::Vec2& extent, float screenW, float screenH, const math::Vec2& uvLimit)
{
    ClipFit fit;
    fit.size = extent;
    fit.uvMax = uvLimit;
    const float w = extent.x;
    const float h = extent.y;
    // An unknown clip size or an empty widget would divide by zero below, so the clip is simply
    // stretched over the whole extent.
    if (p < 1.0f || q < 1.0f || w <= 0.0f || h <= 0.0f)
        return fit;
    if (std::fabs(p / q - (w * screenW) / (h * screenH)) <= kAspectTolerance)
        return fit;
    // The width, in screen fractions, that the undistorted clip takes at the widget's full height.
    // On a 1600 x 800 screen with a 0.5 x 0.5 widget, a 400 x 400 clip gives 0.25 and a 1600 x 400
    // clip gives 1.
    const float l = h * (p / screenW) / (q / screenH);
    if (l < w) {
        // With l = 0.25 in a width of 0.5, the bars on both sides are 0.125 wide.
        fit.offset.x = (w - l) / 2.0f;
        fit.size.x = l;
    } else if (l > w) {
        const float u = uvLimit.x;
        // The share of the texture cut from either side. With l = 1, w = 0.5 and u = 1 it is 0.25,
        // so the middle half from 0.25 to 0.75 is shown.
        const float r = (l - w) * (u / 2.0f) / l;
        fit.uvMin.x = std::clamp(r, 0.0f, 1.0f);
        fit.uvMax.x = std::clamp(u - r, 0.0f, 1.0f);
    }
    return fit;
}

// --- ClipView -------------------------------------------------------------------

ClipView::~ClipView() = default;

bool ClipView::Open(const std::string& fileName)
{
    // The old clip goes first, so a failed open leaves the view empty and not on the previous
    // clip.
    Close();
    Graphics* graphics = Graphics::Get();
    if (!graphics || fileName.empty())
        return false;
    clip_.reset(graphics->CreateVideoImage(fileName));
    // The graphics side may return an image that holds no clip; it is dropped so that Get() being
    // non-null means a clip was opened.
    if (clip_ && !clip_->HoldsClip())
        clip_.reset();
    return clip_ != nullptr;
}

void ClipView::Close()
{
    clip_.reset();
    // A negative size matches no ordinary extent, so the stream's PostRender would fit a new clip
    // even at an unchanged widget size.
    fittedSize = math::Vec2(-1.0f, -1.0f);
}

void ClipView::WaitForFrame()
{
    if (clip_)
        clip_->WaitForFrames(kFrameWaitMs, kFrameTries);
}

void ClipView::Update()
{
    if (clip_)
        clip_->IsReady();
}

void ClipView::Fit(const math::Vec2& extent)
{
    fittedSize = extent;
    if (!clip_)
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    fit = FitClip(static_cast<float>(clip_->width), static_cast<float>(clip_->height), extent,
                  static_cast<float>(screen.width), static_cast<float>(screen.height),
                  math::Vec2(clip_->uExtent, clip_->vExtent));
}

void ClipView::Draw(const UIWidget& widget, const math::Vec2& at, const math::Vec2& offset, float scale) const
{
    Graphics* graphics = Graphics::Get();
    if (!graphics || !clip_ || !clip_->HoldsClip())
        return;
    ScreenVertex vertices[Graphics::kQuadVertexCount];
    // The bar offset is added before the render transform, so it moves and scales with the widget:
    // a corner at 0.3, a bar of 0.125, a render offset of 0.1 and scale 2 give 0.65.
    const uint32_t count = Graphics::BuildQuad((at + fit.offset - offset) * scale, fit.size * scale, fit.uvMin,
                                               fit.uvMax, widget.color, vertices);
    graphics->SetTexture(0, clip_.get());
    graphics->DrawArray(vertices, count, kPrimTriangleList);
}

// --- Movie --------------------------------------------------------------------------

UIMovieWidget::UIMovieWidget(UIWidget* parent, const std::string& name) : UIWidget(parent, name) { kind = kKind; }

UIMovieWidget::~UIMovieWidget() = default;

bool UIMovieWidget::Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent)
{
    UIWidget::Init(name, localPos, extent);
    return true;
}

bool UIMovieWidget::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    const std::string clip = script::GetString(table, "Clip", "");
    if (!clip.empty())
        SetClip(clip);
    // Set after the clip, because SetLooping can reach only a clip that is already open.
    SetLooping(script::GetBool(table, "Looping", true));
    return true;
}

void UIMovieWidget::SetClip(const std::string& fileName)
{
    clipName = fileName;
    if (!view.Open(fileName))
        return;
    view.WaitForFrame();
    view.Update();
    view.Fit(GetSize());
}

void UIMovieWidget::SetLooping(bool loop)
{
    looping = loop;
    if (TheoraStream* clip = view.Get())
        clip->SetLooping(loop);
}

// Asks the clip and not the stored wish, so the answer is false once no clip is open.
bool UIMovieWidget::IsLooping() const { return view.Get() && view.Get()->IsLooping(); }

bool UIMovieWidget::Tick(float dt)
{
    const bool shown = UIWidget::Tick(dt);
    TheoraStream* clip = view.Get();
    if (!clip)
        return shown;
    view.Update();
    if (clip->IsDone()) {
        FireEvent(kEventClipEnded);
        if (!clip->IsLooping())
            view.Close();
    }
    return shown;
}

bool UIMovieWidget::Render(bool force)
{
    WidgetHost& host = WidgetHost::Current();
    if (!force && (!IsVisible() || host.DraggedWidget() == this))
        return false;
    // The base Render is not called here, so this widget counts itself and passes its transform on
    // to the children.
    host.CountDrawnWidget();
    view.Draw(*this, GetPos(), renderOffset, renderScale);
    VisitChildren(false, [&](UIWidget* child) {
        child->SetRenderTransform(renderOffset, renderScale);
        child->Render(force);
        return false;
    });
    return true;
}

UIWidget* UIMovieWidget::Clone()
{
    auto* clone = new UIMovieWidget(nullptr, NextCloneName());
    CopyState(*clone);
    return clone;
}

bool UIMovieWidget::WriteProperties(script::WriteLua& writer)
{
    UIWidget::WriteProperties(writer);
    // Without a clip name Looping is left out too, and a reload takes the default of true.
    if (!clipName.empty()) {
        writer.WriteString("Clip", clipName);
        writer.WriteInt("Looping", looping ? 1 : 0);
    }
    return true;
}

// --- Stream ------------------------------------------------------------------------

UIStreamWidget::UIStreamWidget(UIWidget* parent, const std::string& name) : UIWidget(parent, name) { kind = kKind; }

UIStreamWidget::~UIStreamWidget() = default;

bool UIStreamWidget::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    // Load only fills the list; the first clip opens in a later Tick. Entries that are not strings
    // are skipped.
    randomStream = script::GetBool(table, "RandomStream", false);
    const luaplus::Value list = script::GetField(table, "Streams");
    if (list.IsTable()) {
        const int32_t count = list.Count();
        for (int32_t i = 1; i <= count; ++i) {
            const luaplus::Value entry = list.Entry(i);
            if (entry.IsString())
                AddStream(entry.ToString(), nullptr);
        }
    }
    return true;
}

void UIStreamWidget::AddStream(const std::string& fileName, void* userValue)
{
    if (fileName.empty())
        return;
    streams.push_back(Stream{fileName, userValue});
    OnStreamsChanged();
}

void UIStreamWidget::RemoveStream(const std::string& fileName)
{
    // Walks backwards, so that erasing an entry does not shift those still to be visited.
    for (int32_t i = GetStreamCount(); i-- > 0;) {
        if (util::ToLower(streams[i].fileName) != util::ToLower(fileName))
            continue;
        if (i == current)
            view.Close();
        streams.erase(streams.begin() + i);
    }
    if (streams.empty())
        current = -1;
    else if (current >= GetStreamCount())
        current = GetStreamCount() - 1;
    OnStreamsChanged();
}

void UIStreamWidget::ClearStreams()
{
    view.Close();
    streams.clear();
    randomBag.clear();
    current = -1;
    next = -1;
}

void UIStreamWidget::OnStreamsChanged()
{
    if (TheoraStream* clip = view.Get())
        clip->SetLooping(streams.size() < 2);
}

void* UIStreamWidget::GetCurrentUserValue() const
{
    return IsValidIndex(current) ? streams[current].userValue : nullptr;
}

int32_t UIStreamWidget::PickRandom()
{
    // The list must not be empty, or the modulo below divides by zero; Tick checks this first.
    const auto n = static_cast<int32_t>(streams.size());
    bool refilled = false;
    // The bag stays in ascending order, so its last entry is the largest. If the list has shrunk
    // to 3 and the bag is 0, 2, 3, the 3 is no longer an index and the bag is refilled with 0, 1,
    // 2.
    if (randomBag.empty() || randomBag.back() >= n) {
        randomBag.clear();
        for (int32_t i = 0; i < n; ++i)
            randomBag.push_back(i);
        refilled = true;
    }
    const auto size = static_cast<int32_t>(randomBag.size());
    int32_t c = math::CrtRand() % size;
    // Only a fresh bag can hold the index just played. With three entries, current 2 and a draw of
    // 2, the pick moves on to 0.
    if (refilled && randomBag[c] == current && size >= 2)
        c = (c + 1) % size;
    const int32_t picked = randomBag[c];
    randomBag.erase(randomBag.begin() + c);
    return picked;
}

bool UIStreamWidget::StartStream(int32_t index)
{
    // The index must be valid; Tick removes the entry when this returns false.
    if (!view.Open(streams[index].fileName))
        return false;
    TheoraStream* clip = view.Get();
    view.WaitForFrame();
    // The clip is held at its start until the next Tick sets the pause from the widget's state.
    clip->SetPaused(true);
    clip->SetLooping(streams.size() < 2);
    view.Update();
    view.Fit(GetSize());
    FireEvent(kEventClipStarted);
    // Armed for each clip, so that Tick reports its end once even if the clip stays done for
    // several ticks.
    endPending = true;
    return true;
}

bool UIStreamWidget::Tick(float dt)
{
    if (!UIWidget::Tick(dt))
        return false;
    if (TheoraStream* clip = view.Get()) {
        // A dt of zero, as when time stands still, pauses the clip as well.
        clip->SetPaused(paused || dt <= 0.0f);
        view.Update();
        const bool done = clip->IsDone();
        if (done || next >= 0) {
            if (endPending) {
                endPending = false;
                FireEvent(kEventClipEnded);
            }
            if (streams.size() >= 2) {
                // In order, the last entry is followed by the first: with three entries 2 goes to
                // 0. A request or random play chooses its index further down.
                if (!randomStream && next < 0)
                    current = current + 1 < GetStreamCount() ? current + 1 : 0;
                // A clip cut short is let go only once its decoder has a frame.
                if (!done)
                    view.WaitForFrame();
                view.Close();
            }
        }
    }
    // A clip closed just above is replaced in the same tick. While the widget or a parent is
    // hidden, nothing is opened.
    if (view.Get() || streams.empty() || !IsVisibleInTree())
        return true;
    // A request beyond the list falls back to the first entry.
    if (next >= 0)
        current = next < GetStreamCount() ? next : 0;
    else if (randomStream)
        current = PickRandom();
    if (current < 0)
        current = 0;
    // Cleared before the clip starts, so that a request made by a clip_started handler survives
    // until the next tick.
    next = -1;
    // A clip that cannot be opened leaves the list for good.
    while (!streams.empty() && !StartStream(current))
        RemoveStream(streams[current].fileName);
    return true;
}

void UIStreamWidget::OnVisibilityChanged(UIWidget* widget)
{
    UIWidget::OnVisibilityChanged(widget);
    // No clip_ended is fired here, and current keeps its value.
    if (!IsVisibleInTree())
        view.Close();
}

void UIStreamWidget::PostRender()
{
    if (!view.Get())
        return;
    // A clip follows a widget resized while it plays; the fit is computed again only when the size
    // differs.
    if (view.fittedSize.x != GetSize().x || view.fittedSize.y != GetSize().y)
        view.Fit(GetSize());
    view.Draw(*this, GetPos(), renderOffset, renderScale);
}

UIWidget* UIStreamWidget::Clone()
{
    auto* clone = new UIStreamWidget(nullptr, NextCloneName());
    CopyState(*clone);
    // User values are copied as bare pointers, so both widgets refer to the same objects. The
    // clone has no clip until its own Tick opens one.
    clone->streams = streams;
    clone->current = current;
    return clone;
}

bool UIStreamWidget::WriteProperties(script::WriteLua& writer)
{
    UIWidget::WriteProperties(writer);
    // Written only when set, as Load takes an absent key for false.
    if (randomStream)
        writer.WriteInt("RandomStream", 1);
    writer.BeginTable("Streams");
    // Names are escaped: a quote in a name must not end the string.
    for (const Stream& stream : streams)
        writer.WriteLine("\"" + script::WriteLua::Escape(stream.fileName) + "\",");
    writer.EndTable(true);
    return true;
}

} // namespace ui
