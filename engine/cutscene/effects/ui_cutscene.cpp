/*
 * Plays a panel's animation as a list of elements, each drawing the picture of one widget. Read
 * takes the settings, which create the holder and its panel, and then the elements, which capture
 * their pictures through that holder. Tick advances the elements and Render draws them, while an
 * open editor receives the input and halts normal playback. Elements depend on holder_ for their
 * pictures, so they bind after the panel is loaded and release before the holder is replaced or
 * dropped.
 */
#include "engine/cutscene/effects/ui_cutscene.h"

#include <algorithm>

#include "engine/cutscene/entry_editor.h"
#include "engine/cutscene/effects/ui_cutscene_holder.h"
#include "engine/cutscene/file_key_budget.h"
#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/atlas_cache.h"
#include "engine/render/graphics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/data_bounds.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/ui/ui_widget.h"
#include "platform/luaplus/lua_state.h"

namespace cutscene {

namespace {

constexpr const char* kTable = "UICutscene";

VFXEntry* CreateUICutscene() { return new UICutscene; }

} // namespace

void UICutscene::Register(VFXEntryFactory& factory) { factory.Register(kKey, &CreateUICutscene); }

// Clear is virtual, but during construction the call runs this class's own version.
UICutscene::UICutscene() { Clear(); }

UICutscene::~UICutscene()
{
    // Members are destroyed in reverse order of declaration, which would take holder_ before
    // elements_. These resets let the elements return their pictures while the holder still
    // exists.
    editor_.reset();
    elements_.clear();
    holder_.reset();
}

bool UICutscene::Clear()
{
    // The holder and uiFile_ are left alone, so the panel outlives a Clear.
    elements_.clear();
    if (editor_)
        editor_->OnEntryCleared();
    time = 0.0f;
    looping = 1;
    paused = 1;
    // A file that reads nothing lasts no frame: a panel playing it shows
    // or hides at once.
    frameCount = 0;
    return true;
}

void UICutscene::Tick(float dt, bool force)
{
    if (holder_)
        holder_->UpdateAtlas();
    if (force || (!editor_ && !paused)) {
        time += dt;
        for (const auto& element : elements_)
            element->Advance(dt);
    }
    // Update runs on every tick, also while paused or under an open editor; only Advance depends
    // on the condition above.
    for (const auto& element : elements_)
        element->Update(dt);
    if (editor_)
        editor_->Tick(dt);
}

void UICutscene::Render(const math::Vec2& position, float scale)
{
    renderPosition = position;
    renderScale = scale;
    if (editor_ && zoomedPreview) {
        // Elements are drawn at (p - position) * scale, so the screen's 0 becomes (0 + 0.5) * 0.5
        // = 0.25 and its 1 becomes 0.75, which is the box added below. The caller's position and
        // scale are ignored in this mode.
        renderPosition = math::Vec2(-0.5f, -0.5f);
        renderScale = 0.5f;
        dd::DdMan::Instance().AddBox2D(math::Vec2(0.25f, 0.25f), math::Vec2(0.75f, 0.75f), 0xFFFFFFFFu);
    }
    if (editor_ && showPanel && holder_)
        holder_->RenderPanel(renderPosition, renderScale);
    for (const auto& element : elements_)
        element->Render(renderPosition, renderScale);
    if (editor_)
        editor_->Render(renderPosition, renderScale);
}

void UICutscene::RenderDebug(const math::Vec2& position, float scale)
{
    // This also stores the corners that HitTest reads, so FindElementAt finds an element only
    // after it has been through here.
    for (const auto& element : elements_)
        element->RenderDebug(position, scale);
    if (AtlasCache::IsAlive())
        AtlasCache::Get().DebugDraw();
}

bool UICutscene::Write(script::WriteLua& writer)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    writer.BeginTable(kTable);
    writer.BeginTable("Settings");
    // The name comes from the live panel, not from uiFile_; without a panel no UIFile is written.
    if (holder_ && holder_->panel)
        writer.WriteString("UIFile", holder_->panel->sourceFile);
    // The elements write their keys against the current screen too (WriteFile), so both must name
    // the same size. A file read with a native width of 1366 and saved on a 1920 wide screen says
    // 1920 afterwards.
    writer.WriteUInt("NativeWidth", screen.width);
    writer.WriteUInt("NativeHeight", screen.height);
    writer.EndTable(true);
    writer.BeginTable("Elements");
    for (const auto& element : elements_)
        element->Write(writer);
    writer.EndTable(true);
    writer.EndTable(false);
    return !writer.Failed();
}

// Elements are appended to the list; nothing here clears those already present.
bool UICutscene::Read(luaplus::State& state)
{
    Graphics* graphics = Graphics::Get();
    if (!graphics || !graphics->RenderTargetsEnabled()) {
        LOG_MSG(util::MSG_ERROR, kLogSource) << "This device doesn't support render-targets. UIAnim disabled";
        return false;
    }
    const luaplus::Value table = script::GetGlobal(&state, kTable);
    if (!table.IsTable()) {
        LOG_MSG(util::MSG_BADDATA, kLogSource) << "No UICutscene table found";
        return false;
    }
    // This has to precede the elements: they scale their keys by the native size and can only bind
    // their widgets once the holder exists.
    ReadSettings(script::GetField(table, "Settings"));

    const luaplus::Value list = script::GetField(table, "Elements");
    const int32_t count = list.IsTable() ? list.Count() : 0;
    // The excess is reported and the loop below stops at the limit: of 300 entries, 257 to 300 are
    // never looked at. Entries that are not tables are skipped but still use up a place.
    if (count > kMaxElements) {
        const std::string row = kTable;
        util::ReportDataValue(util::DataRow{fileName, row}, "Elements", std::to_string(count),
                              std::to_string(kMaxElements));
    }
    // One budget is shared by all elements of the file. It lives on this stack frame, so
    // readingKeys must be null again before Read returns, or a later ReadFile would pick up a
    // dangling pointer.
    FileKeyBudget keys(fileName);
    readingKeys = &keys;
    for (int32_t i = 1; i <= count && i <= kMaxElements; ++i) {
        const luaplus::Value entry = list.Entry(i);
        if (!entry.IsTable())
            continue;
        auto element = std::make_unique<UICutsceneElement>(this);
        if (element->Read(entry))
            elements_.push_back(std::move(element));
    }
    readingKeys = nullptr;
    UpdateFrameCount();
    if (editor_)
        editor_->OnEntryLoaded();
    return true;
}

void UICutscene::ReadSettings(const luaplus::Value& settings)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const std::string row = "Settings";
    const util::DataRow where{fileName, row};
    nativeWidth = util::BoundDataInt(where, "NativeWidth",
                                     script::GetInt(settings, "NativeWidth", static_cast<int32_t>(screen.width)), 1,
                                     kMaxNativeSize);
    nativeHeight = util::BoundDataInt(where, "NativeHeight",
                                      script::GetInt(settings, "NativeHeight", static_cast<int32_t>(screen.height)),
                                      1, kMaxNativeSize);
    const std::string file = script::GetString(settings, "UIFile", "");
    if (!file.empty())
        SetUIFile(file);
}

void UICutscene::SetUIFile(const std::string& file)
{
    // The pictures of the old panel go back before its holder goes.
    for (const auto& element : elements_)
        element->ReleasePicture();
    holder_ = std::make_unique<UICutsceneHolder>(this);
    // ResetState passes uiFile_ itself as the argument; assigning it to itself leaves the name
    // intact for LoadPanel.
    uiFile_ = file;
    holder_->LoadPanel(file);
    for (const auto& element : elements_)
        element->Bind();
}

void UICutscene::OnPanelWidgetDestroyed()
{
    // Every element lets go, not just the one whose widget went, as each holds a raw widget
    // pointer. They draw nothing until they are bound again.
    for (const auto& element : elements_)
        element->ReleasePicture();
}

void UICutscene::OnMouseDown(int32_t button, const math::Vec2& position)
{
    if (editor_)
        editor_->OnMouseDown(button, position);
}

void UICutscene::OnMouseUp(int32_t button, const math::Vec2& position)
{
    if (editor_)
        editor_->OnMouseUp(button, position);
}

void UICutscene::OnClick(int32_t button, const math::Vec2& position)
{
    if (editor_)
        editor_->OnClick(button, position);
}

void UICutscene::OnMouseMove(const math::Vec2& position, const math::Vec2& delta)
{
    if (editor_)
        editor_->OnMouseMove(position, delta);
}

void UICutscene::OnWheel(int32_t delta)
{
    if (editor_)
        editor_->OnWheel(delta);
}

void UICutscene::OnKeyDown(int32_t key)
{
    if (editor_) {
        // An open editor takes all keys, so the loop, pause and restart keys do nothing then.
        editor_->OnKeyDown(key);
        return;
    }
    if (key == kLoopKey)
        looping = looping ? 0 : 1;
    else if (key == kPauseKey)
        paused = paused ? 0 : 1;
    else if (key == kRestartKey)
        SetTime(0.0f);
}

void UICutscene::OnKeyHeld(int32_t key)
{
    if (editor_)
        editor_->OnKeyHeld(key);
}

void UICutscene::SetTime(float seconds)
{
    time = seconds;
    // Elements count frames on their own and do not follow time, so a seek has to set both.
    const int32_t frame = FrameOfTime(seconds);
    for (const auto& element : elements_)
        element->Restart(frame);
}

void UICutscene::ToggleEditor()
{
    if (editor_) {
        editor_.reset();
        // Keys may have changed while editing, so the length is taken again; this also puts time
        // back to 0.
        UpdateFrameCount();
    } else {
        editor_ = EntryEditorMaker::Current().Create(*this);
    }
}

void UICutscene::Refresh()
{
    if (holder_)
        holder_->Invalidate();
}

void UICutscene::Stop()
{
    for (const auto& element : elements_)
        element->ReleasePicture();
}

void UICutscene::ResetState()
{
    speed = 1.0f;
    looping = loadedLooping;
    canSkip = loadedCanSkip;
    skipRequested = 0;
    prepared = 0;
    // After an Unload the holder is gone but the file name is kept, so the panel is loaded anew.
    // SetUIFile binds the elements itself, which is why the other branch does so only when the
    // panel stays.
    if (!holder_ && !uiFile_.empty()) {
        SetUIFile(uiFile_);
    } else {
        for (const auto& element : elements_)
            element->Bind();
    }
    if (holder_)
        holder_->Invalidate();
}

void UICutscene::Unload()
{
    for (const auto& element : elements_)
        element->ReleasePicture();
    holder_.reset();
}

void UICutscene::Rewind()
{
    // Unlike SetTime, this keeps each element's fraction of a frame, which counts toward its next
    // step.
    time = 0.0f;
    for (const auto& element : elements_)
        element->ApplyFrame(0);
}

void UICutscene::Start()
{
    paused = 0;
    Restart();
}

// Moves the elements only; time stays where it was.
void UICutscene::GoToFrame(int32_t frame)
{
    for (const auto& element : elements_)
        element->ApplyFrame(frame);
}

void UICutscene::UpdateFrameCount()
{
    time = 0.0f;
    frameCount = 0;
    for (const auto& element : elements_) {
        element->timeline.UpdateRange();
        // Elements ending at frames 30 and 45 give 45; an empty list gives 0.
        frameCount = std::max(frameCount, element->timeline.GetLastFrame());
    }
}

UICutsceneElement* UICutscene::FindElementAt(const math::Vec2& point) const
{
    // Where elements overlap, the earliest in the list is the one found.
    for (const auto& element : elements_)
        if (element->HitTest(point))
            return element.get();
    return nullptr;
}

UICutsceneElement* UICutscene::FindElementByName(const std::string& name) const
{
    for (const auto& element : elements_)
        if (util::EqualsNoCase(element->name, name))
            return element.get();
    return nullptr;
}

UICutsceneElement* UICutscene::FindElementByTimeline(const CutsceneTimeline* timeline) const
{
    for (const auto& element : elements_)
        if (&element->timeline == timeline)
            return element.get();
    return nullptr;
}

void UICutscene::RemoveElement(UICutsceneElement* element)
{
    const auto same = [element](const std::unique_ptr<UICutsceneElement>& e) { return e.get() == element; };
    // Erasing deletes the element, so the caller's pointer is dead afterwards. The frame count
    // keeps its old value until UpdateFrameCount runs.
    elements_.erase(std::remove_if(elements_.begin(), elements_.end(), same), elements_.end());
}

UICutsceneElement* UICutscene::AddElement(std::unique_ptr<UICutsceneElement> element)
{
    if (!element)
        return nullptr;
    elements_.push_back(std::move(element));
    return elements_.back().get();
}

void UICutscene::OrderElements(const std::vector<std::string>& names)
{
    std::vector<std::unique_ptr<UICutsceneElement>> ordered;
    for (const std::string& name : names) {
        auto found = std::find_if(elements_.begin(), elements_.end(), [&name](const auto& e) {
            // Elements already moved out leave null behind, hence the test of e. For elements a,
            // b, c and the names b, a, b the result is b, a: the second b finds nothing, and c is
            // deleted by the assignment below.
            return e && util::EqualsNoCase(e->name, name);
        });
        if (found != elements_.end())
            ordered.push_back(std::move(*found));
    }
    elements_ = std::move(ordered);
}

} // namespace cutscene
