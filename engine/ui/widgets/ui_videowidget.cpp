/*
 * Holds at most one clip entry at a time and keeps it in step with the name set for the shown
 * mouse state. TakeUpClip is the one place that acquires an entry and ReleaseVideo the one that
 * returns it; together they keep video and playingName_ matched. Tick compares playingName_ with
 * the wanted name, switches clips when they differ, and then lets AdvanceClip move time, end
 * one-shot plays and start idle clips. Events fired on the way can run code that changes the clip,
 * so video is tested again after calls that may fire them.
 */
#include "engine/ui/widgets/ui_videowidget.h"

#include <string>

#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/ui/effect_entries.h"
#include "engine/ui/event_dispatch.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/widget_host.h"
#include "engine/util/data_bounds.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "platform/luaplus/lua_value.h"

namespace ui {

namespace {

constexpr const char* kLog = "ui_videowidget";
// A delay at or below this is no delay and is not written.
constexpr float kNoDelay = 0.00001f;

bool ValidState(int32_t state) { return state >= 0 && state < UIVideoWidget::kStateCount; }

} // namespace

UIVideoWidget::UIVideoWidget(UIWidget* parent, const std::string& name) : UIWidget(parent, name) { kind = kKind; }

UIVideoWidget::~UIVideoWidget() { ReleaseVideo(); }

bool UIVideoWidget::Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent)
{
    UIWidget::Init(name, localPos, extent);
    return true;
}

// --- Reading and writing ----------------------------------------------------------------

bool UIVideoWidget::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    videoNames[kMouseNone] = script::GetString(table, "Video", "");
    // The over and pressed clips fall back to the normal one. A table with only Video therefore
    // fills all three names, and since Tick compares names, moving the pointer does not restart
    // the clip.
    videoNames[kMouseOver] = script::GetString(table, "VideoMouseOver", videoNames[kMouseNone].c_str());
    videoNames[kMousePressed] = script::GetString(table, "VideoMouseClick", videoNames[kMouseNone].c_str());
    for (bool& failed : loadFailed)
        failed = false;
    looping = script::GetBool(table, "Looping", true);
    renderAtPos = script::GetBool(table, "RenderAtPos", false);
    LoadAnimSet(table);
    // Clips of the set play once each, with the pause between them.
    if (!animSet.Empty())
        looping = false;
    TakeUpClip(kMouseNone);
    SetLooping(looping);
    return true;
}

void UIVideoWidget::LoadAnimSet(const luaplus::Value& table)
{
    const std::string& file = UIManager::Get().LoadingFile();
    const std::string row = script::GetString(table, "Name", "");
    const float seconds = script::GetFloat(table, "SetDelay", 0.0f);
    animSet.SetDelay(util::BoundDataFloat(util::DataRow{file, row}, "SetDelay", seconds, 0.0f,
                                          VideoAnimSet::kMaxDelay, 0.0f));
    // Emptied before the list is looked at, so a table without AnimSet leaves no set from an
    // earlier load.
    animSet.names.clear();
    const luaplus::Value list = script::GetField(table, "AnimSet");
    if (!list.IsTable())
        return;
    const int32_t count = list.Count();
    int32_t strings = 0;
    for (int32_t i = 1; i <= count; ++i) {
        const luaplus::Value entry = list.Entry(i);
        if (!entry.IsString())
            continue;
        if (animSet.names.size() < VideoAnimSet::kMaxNames)
            animSet.names.push_back(entry.ToString());
        // Counts the strings past the limit too, for the report below: with 70 names, 64 are kept
        // and 70 are reported. Entries that are not strings are skipped and not counted.
        ++strings;
    }
    if (strings > static_cast<int32_t>(VideoAnimSet::kMaxNames))
        util::ReportDataValue(util::DataRow{file, row}, "AnimSet", std::to_string(strings) + " clips",
                              std::to_string(VideoAnimSet::kMaxNames));
}

bool UIVideoWidget::WriteProperties(script::WriteLua& writer)
{
    UIWidget::WriteProperties(writer);
    // The order must match the state numbers 0, 1 and 2, which index this array and videoNames
    // alike.
    static const char* const kKeys[kStateCount] = {"Video", "VideoMouseOver", "VideoMouseClick"};
    for (int32_t state = 0; state < kStateCount; ++state)
        if (!videoNames[state].empty())
            writer.WriteString(kKeys[state], videoNames[state]);
    if (!looping)
        writer.WriteInt("Looping", 0);
    if (animSet.delay.duration > kNoDelay)
        writer.WriteFloat("SetDelay", animSet.delay.duration);
    if (!animSet.Empty()) {
        writer.BeginTable("AnimSet");
        // Escaped: a quote in a name must not end the string.
        for (const std::string& name : animSet.names)
            writer.WriteLine("\"" + script::WriteLua::Escape(name) + "\",");
        writer.EndTable(true);
    }
    if (renderAtPos)
        writer.WriteInt("RenderAtPos", 1);
    return true;
}

// --- Clips ------------------------------------------------------------------------------------

int32_t UIVideoWidget::ShownState() const
{
    const int32_t state = GetMouseState();
    // A mouse state outside 0..2 is shown as the normal one, which keeps the result usable as an
    // index.
    return ValidState(state) && state != kMouseNone && HasStateVideos() ? state : kMouseNone;
}

void UIVideoWidget::ReleaseVideo()
{
    if (video)
        EffectEntrySource::Current().Release(video);
    video = nullptr;
    // An empty name here makes the next visible Tick see a difference and take the shown clip up
    // again, if one is named.
    playingName_.clear();
}

void UIVideoWidget::TakeUpClip(int32_t state)
{
    // The old entry goes back before any test, so a state with no name or a failed one leaves the
    // widget without a clip.
    ReleaseVideo();
    if (!ValidState(state) || videoNames[state].empty() || loadFailed[state])
        return;
    video = EffectEntrySource::Current().Acquire(EffectEntrySource::kVideoType, videoNames[state]);
    if (!video) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to load video " << videoNames[state] << " for widget "
                                       << GetName() << "; it is not tried again until its name changes";
        // playingName_ stays empty after a failure, so Tick calls this method again each time
        // while visible. The mark turns those calls into early returns instead of repeated
        // acquiring and logging.
        loadFailed[state] = true;
        return;
    }
    playingName_ = videoNames[state];
    video->SetLooping(looping);
    // Fired last, when the entry, its name and its looping are all set. A handler may replace the
    // clip, so callers must not assume that video is still the entry acquired here.
    FireEvent(kEventClipStarted);
}

void UIVideoWidget::SetVideoName(const std::string& name, int32_t state)
{
    if (!ValidState(state)) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! --- Video state " << state << " of widget "
                                       << GetName() << " is out of range";
        return;
    }
    if (util::EqualsNoCase(videoNames[state], name))
        return;
    videoNames[state] = name;
    loadFailed[state] = false;
    // Asked after the name is stored, because ShownState depends on which names are set. A state
    // that is not shown just keeps its new name until Tick needs it.
    if (state == ShownState())
        TakeUpClip(state);
}

void UIVideoWidget::SetVideo(const std::string& name)
{
    for (int32_t state = 0; state < kStateCount; ++state)
        SetVideoName(name, state);
}

std::string UIVideoWidget::GetVideoName(int32_t state) const
{
    return ValidState(state) ? videoNames[state] : std::string();
}

void UIVideoWidget::SetLooping(bool loop)
{
    // Kept even without an entry, since TakeUpClip applies it to the next one.
    looping = loop;
    if (video)
        video->SetLooping(loop);
}

void UIVideoWidget::Rewind()
{
    if (video)
        video->Rewind();
}

void UIVideoWidget::SkipToEnd()
{
    // Seek takes a time, so the frame count is converted: 100 frames of 0.04 give 4.0.
    if (video)
        video->Seek(static_cast<float>(video->FrameCount()) * video->FrameTime());
}

void UIVideoWidget::FreeVideoImages()
{
    if (video)
        video->FreeImages();
}

// Having no entry counts as finished, which lets AdvanceClip start the idle set when nothing has
// played yet.
bool UIVideoWidget::IsFinished() const { return !video || video->CurrentFrame() >= video->FrameCount(); }

bool UIVideoWidget::HasStateVideos() const
{
    return !videoNames[kMouseOver].empty() || !videoNames[kMousePressed].empty();
}

void UIVideoWidget::PlayOnce(bool force)
{
    if (!video || (playingOnce && !force))
        return;
    Show();
    // The end of the play is recognised by the clip becoming finished, so it must not loop.
    // looping stays off after the play.
    SetLooping(false);
    // AdvanceClip looks for the change from unfinished to finished; a clip left standing at its
    // end would not show that change.
    Rewind();
    playingOnce = true;
}

void UIVideoWidget::SetPinned(bool on)
{
    pinned = on;
    // Pinning again while pinned moves the pin to the present position.
    if (on)
        pinnedPos = GetPos();
}

// --- Frame ------------------------------------------------------------------------------------

bool UIVideoWidget::Tick(float dt)
{
    // The events fired below may destroy the widget: it lives on until the
    // dispatch is over.
    EventDispatch scope;
    // A widget hidden in the tree does not switch clips; it catches up with the mouse state once
    // it is visible.
    if (IsVisibleInTree()) {
        const int32_t state = ShownState();
        if (!util::EqualsNoCase(playingName_, videoNames[state]))
            TakeUpClip(state);
    }
    const bool shown = UIWidget::Tick(dt);
    if (IsShown() && !EventDispatch::IsCutOff(this))
        AdvanceClip(dt);
    return shown;
}

void UIVideoWidget::AdvanceClip(float dt)
{
    // Kept to notice, after the events below, whether a handler has swapped or released the clip.
    EffectEntry* const advanced = video;
    if (advanced) {
        // With this test clip_ended fires once, in the tick that reaches the end, and not again
        // while the clip stands there during the pause.
        const bool wasAtEnd = IsFinished();
        advanced->Advance(dt);
        if (!wasAtEnd && IsFinished()) {
            FireEvent(kEventClipEnded);
            if (playingOnce) {
                playingOnce = false;
                Hide();
                FreeVideoImages();
                // A finished one-shot play stops here, so the idle set does not follow it in the
                // same tick.
                return;
            }
        }
    } else if (playingOnce) {
        // A one-shot play whose entry has gone can never reach its end, so it is ended here.
        playingOnce = false;
        Hide();
        return;
    }
    // Without a clip the set starts after its pause; a callback of the end
    // may have taken up another clip.
    if (video != advanced || !IsFinished() || animSet.Empty() || !animSet.TickDelay(dt))
        return;
    // The pause is the last test above, so it runs only while the clip is finished and the set has
    // names. All three states get the pick, whichever the mouse is in. If it cannot be loaded, the
    // widget counts as finished and another pick follows after the next pause.
    SetVideo(animSet.Pick());
    // The pick may name the clip that just ended: it plays again.
    if (advanced && video == advanced && IsFinished())
        TakeUpClip(ShownState());
    // Set on the entry alone: looping may have been turned on by code, and a looping clip would
    // hold up the rest of the set.
    if (video)
        video->SetLooping(false);
}

void UIVideoWidget::UpdateSprites(bool recursive)
{
    if (!video) {
        TakeUpClip(ShownState());
        if (video)
            video->Advance(0.0f);
    }
    UIWidget::UpdateSprites(recursive);
}

void UIVideoWidget::ResetInput()
{
    if (video) {
        if (IsVisibleInTree()) {
            // Read before TakeUpClip, which gives the old entry back. The frame becomes a time for
            // Seek: frame 30 at 0.04 per frame is 1.2.
            const int32_t frame = video->CurrentFrame();
            TakeUpClip(ShownState());
            if (video)
                video->Seek(static_cast<float>(frame) * video->FrameTime());
        } else {
            ReleaseVideo();
        }
    }
    UIWidget::ResetInput();
}

bool UIVideoWidget::Render(bool force)
{
    if (!UIWidget::Render(force))
        return false;
    // Drawn from its cache, the clip and the children are in the picture.
    if (renderToTexture && !renderingToCache)
        return true;
    if (video) {
        // The clip's own coordinates are moved to where the widget stands,
        // or where it was pinned, unless it is drawn where it was authored.
        const math::Vec2 anchor = pinned ? pinnedPos : (renderAtPos ? math::Vec2(0.0f, 0.0f) : GetPos());
        // A pin outranks renderAtPos, which outranks the widget's position. With a zero
        // renderOffset, a widget at (300, 200) passes (-300, -200), and with renderAtPos (0, 0).
        video->Draw(renderOffset - anchor, renderScale);
    }
    WidgetHost::Current().CountDrawnWidget();
    // Runs after the clip so that the children lie over it. Each child needs the current transform
    // before it renders, and returning false keeps the visit going.
    VisitChildren(false, [&](UIWidget* child) {
        child->SetRenderTransform(renderOffset, renderScale);
        child->Render(force);
        return false;
    });
    return true;
}

void UIVideoWidget::InvalidateCache(bool release)
{
    FreeVideoImages();
    UIWidget::InvalidateCache(release);
}

bool UIVideoWidget::HasStateImage(int32_t index) const
{
    // The state is checked before it is used as an index; larger indexes go straight to the base.
    return (ValidState(index) && !videoNames[index].empty()) || UIWidget::HasStateImage(index);
}

UIWidget* UIVideoWidget::Clone()
{
    auto* clone = new UIVideoWidget(nullptr, NextCloneName());
    // The entry itself is not copied: each widget returns its own, and a shared one would be
    // returned twice. The failure marks are copied, so the clone does not retry a clip that
    // already failed, and a one-shot play under way does not carry over.
    CopyState(*clone);
    clone->renderAtPos = renderAtPos;
    clone->pinned = pinned;
    clone->pinnedPos = pinnedPos;
    clone->animSet = animSet;
    clone->looping = looping;
    for (int32_t state = 0; state < kStateCount; ++state) {
        clone->videoNames[state] = videoNames[state];
        clone->loadFailed[state] = loadFailed[state];
    }
    return clone;
}

} // namespace ui
