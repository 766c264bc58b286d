/*
 * Routes the keys, pointer events, ticks and drawing of an in-game editor to the running plugin,
 * the current brush, the open panel or the editor's own bindings. For pointer events the plugin
 * comes first and may keep them from the rest; for key presses the brush is asked before it.
 * Render and SetView store the view and zoom with which later pointer events turn screen points
 * into scene points. Undo steps are numbered files, and their counters outlive a single editor, so
 * a new one adds a step to the run instead of starting at zero.
 */
#include "editor/editor_main.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "editor/editor_plugin.h"
#include "editor/editor_plugin_factory.h"
#include "editor/text_select.h"
#include "editor/editor_spriteset.h"
#include "engine/app/game_application.h"
#include "engine/app/level_dialogs.h"
#include "engine/app/window_handler.h"
#include "engine/dd/dd_man.h"
#include "engine/editor/game_base.h"
#include "engine/input/modifier_keys.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/vfs.h"
#include "platform/win32/virtual_keys.h"

namespace editor {

namespace {

#define EDITOR_LOG(level) LOG_MSG((level), "editor_main")

// A dialog's answer this short is a cancel.
constexpr size_t kShortestAnswer = 3;
// Alpha change per second of a held Insert or Delete.
constexpr float kAlphaPerSecond = 0.2f;
// Brush units per wheel step.
constexpr int32_t kWheelScale = 5;
constexpr float kGridPixels = 10.0f;
constexpr uint32_t kVisibleAreaColour = 0xC80000FFu;
constexpr const char* kAutosaveFolder = "autosave";
// A notice for the designer stays this long, in red, near the top.
constexpr float kNoticeSeconds = 8.0f;
const math::Vec2 kNoticePos(0.3f, 0.04f);
constexpr uint32_t kNoticeColour = 0xFFFF4040u;
constexpr const char* kHelp = "Editor Help [H]:\t\t\t\t\t\t\n(F9): Save\t\t\t\t\t\t\t\t\n(F10): Load\t\t\t\t\t\t\t\n";

constexpr int32_t kKeyZ = 'Z';
constexpr int32_t kKeyX = 'X';
// The function keys have consecutive codes: 0x70 for F1 plus 8 is 0x78, F9.
constexpr int32_t kF9 = platform::VK_F1 + 8;

// The undo state of the whole run: every editor and plugin continues it.
std::string& Prefix()
{
    static std::string prefix;
    return prefix;
}
// The number the next saved step gets; after an undo or redo, the number of the step just loaded.
int32_t undoIndex = 0;
// One past the newest step that Redo may reach; the steps run from 0 to undoCount - 1.
int32_t undoCount = 0;

bool TextHasFocus() { return ui::UIManager::Get().IsTextInputActive(); }

// Whole steps of the grid from the origin, truncated toward zero.
float SnapAxis(float world, float origin, float step)
{
    // Written as a negation so that a step that is no number is caught along with zero and
    // negative ones; the coordinate then stays unsnapped instead of being divided by it.
    if (!(step > 0.0f))
        return world;
    // With origin 0 and step 0.1, 0.37 becomes 0.3 and -0.37 becomes -0.3: points on both sides
    // move toward the origin.
    return std::trunc((world - origin) / step) * step + origin;
}

} // namespace

// Names the file of the current undoIndex: prefix "auto" and index 7 give "autosave/auto_007".
// SaveUndoStep must therefore ask before it advances the index, while Undo and Redo ask after they
// have moved it.
std::string GetAutosaveName()
{
    char name[256];
    std::snprintf(name, sizeof name, "%s/%s_%03i", kAutosaveFolder, Prefix().c_str(), undoIndex);
    return name;
}

bool IsShiftHeld() { return input::IsShiftDown(); }
bool IsCtrlHeld() { return input::IsCtrlDown(); }
bool IsAltHeld() { return input::IsAltDown(); }

EditorMain::EditorMain(GameBase* edited, const std::string& autosavePrefix) : edited_(edited)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    gridStep = math::Vec2(kGridPixels * screen.invWidth, kGridPixels * screen.invHeight);
    helpText = kHelp;
    // Expired: the first held frame acts at once.
    keyRepeat_.remaining = -1.0f;
    // Must be set before the first SaveUndoStep below, which builds its file name from it.
    Prefix() = autosavePrefix.empty() ? "auto" : autosavePrefix;
    SaveUndoStep();
    ui::UIManager::Get().SetTextFocus(nullptr);
    if (const WindowHandler* window = WindowHandler::Get())
        visibleAreaFrame = window->wideDesign;
}

EditorMain::~EditorMain()
{
    // Reset by hand, because members would otherwise be destroyed only after this body, and the
    // sheets below are to be unloaded once the panel and brush are gone.
    fileBox_.reset();
    plugin_.reset();
    brush_.reset();
    panel_.reset();
    // Sheets that only the editor's panels and brushes used go, unless the
    // whole program is on its way out anyway.
    const GameApp* app = GameApp::Get();
    if (!ui::UIManager::Destroyed() && !(app && app->IsQuitRequested()))
        ui::SpriteSet::Get().UnloadAll(false);
}

const std::string& EditorMain::AutosavePrefix() { return Prefix(); }
int32_t EditorMain::UndoIndex() { return undoIndex; }
int32_t EditorMain::UndoCount() { return undoCount; }

// --- Brushes ------------------------------------------------------------------------

void EditorMain::RegisterBrush(const std::string& name, int32_t key, BrushCreate create)
{
    // The first registration of a name wins, whatever the case of its letters; a repeat is dropped
    // even if it brings another key.
    for (const BrushEntry& entry : brushes_)
        if (util::EqualsNoCase(entry.name, name))
            return;
    brushes_.push_back({name, key, create});
}

std::unique_ptr<EditorBrush> EditorMain::CreateBrushForKey(int32_t key)
{
    // When two entries share a key, the first with a create function decides, and a null from it
    // ends the search. A made brush takes its registered name, whatever its constructor set.
    for (const BrushEntry& entry : brushes_)
        if (entry.key == key && entry.create) {
            std::unique_ptr<EditorBrush> made = entry.create(*this);
            if (made)
                made->name = entry.name;
            return made;
        }
    return nullptr;
}

// Destroys the previous brush at once, so a brush must not cause this call from one of its own
// hooks. It sets done instead, and Tick drops it after the hook has returned.
void EditorMain::SetBrush(std::unique_ptr<EditorBrush> brush)
{
    // Repeating a held press was a setting for the old brush; the new one has to ask for it again.
    repeatHeldPress = false;
    brush_ = std::move(brush);
    // The panel keeps a brush pointer of its own, and the old brush has just been destroyed, so it
    // is given the new one, or null.
    if (panel_)
        panel_->SetBrush(brush_.get());
    if (brush_)
        brush_->pointer = worldMouse;
    // Expires the repeat timer so that the new brush answers its first held key without waiting
    // out the old one's interval.
    if (GetKeyRepeatInterval() > 0.0f)
        keyRepeat_.remaining = -1.0f;
}

void EditorMain::DropBrushAndPanel()
{
    panel_.reset();
    SetBrush(nullptr);
}

// --- Frame ---------------------------------------------------------------------------

void EditorMain::Tick(float dt)
{
    // An answer typed into the box since the last frame.
    if (fileBox_)
        fileBox_->Deliver();
    // The countdown runs only while positive, so the text is cleared once, in the frame that takes
    // the time to zero or below.
    if (noticeLeft_ > 0.0f && (noticeLeft_ -= dt) <= 0.0f)
        notice_.clear();
    if (GetKeyRepeatInterval() > 0.0f)
        keyRepeat_.Advance(dt);
    if (plugin_) {
        plugin_->Tick(dt);
        // A requested close is carried out here, after the plugin's own Tick has returned, so the
        // plugin isn't destroyed while its code runs. Brush and panel sit out this frame.
        if (plugin_->closeRequested) {
            plugin_->Deactivate();
            plugin_.reset();
            return;
        }
        if (plugin_->BlocksHostTick())
            return;
    }
    if (brush_ && !brush_->done) {
        brush_->pointer = worldMouse;
        brush_->Tick(dt);
    }
    // Tested separately from the tick above, so a brush that finishes during its Tick is dropped
    // in the same frame. The undo step is written after the drop and before OnBrushFinished.
    if (brush_ && brush_->done) {
        SetBrush(nullptr);
        if (undoSnapshots)
            SaveUndoStep();
        OnBrushFinished();
    }
    if (panel_) {
        panel_->Tick(dt);
        // A panel whose widget is missing or hidden is dropped too, so hiding it closes it at the
        // next tick that gets this far.
        if (!panel_->GetWidget() || !panel_->GetWidget()->IsVisible() || panel_->IsFinished())
            panel_.reset();
    }
}

void EditorMain::Render(const math::Vec2& view, float scale)
{
    // Drawn whatever else shows, the interface on or off.
    if (!notice_.empty())
        FontManager::Get().PrintfColour(kNoticePos, kNoticeColour, "%s", notice_.c_str());
    if (plugin_) {
        plugin_->Render(view, scale);
        if (plugin_->BlocksHostRender())
            return;
    }
    // While a panel shows, the scene isn't drawn and the view stored below stays that of the last
    // drawn frame.
    if (IsPanelShowing())
        return;
    view_ = view;
    // Pointer conversion divides by the zoom, so a scale of zero or less is stored as 1; the
    // drawing calls still get the scale as passed.
    zoom_ = scale > 0.0f ? scale : 1.0f;
    RenderScene(view, scale);
    if (brush_)
        brush_->Render(view, scale);
    if (showHelp) {
        FontManager& fonts = FontManager::Get();
        if (brush_)
            fonts.Printf(math::Vec2(0.5f, 0.1f), "%s", brush_->helpText.c_str());
        else
            fonts.Printf(math::Vec2(0.01f, 0.1f), "%s", helpText.c_str());
    }
    if (visibleAreaFrame)
        if (const WindowHandler* window = WindowHandler::Get()) {
            // Starts as the whole screen, in fractions.
            float left = 0.0f, top = 0.0f, right = 1.0f, bottom = 1.0f;
            window->GetVisibleArea(left, top, right, bottom);
            dd::DdMan::Instance().AddBox2D(math::Vec2(left, top), math::Vec2(right, bottom), kVisibleAreaColour);
        }
    RenderOverlay(view, scale);
}

// An open panel turns debug drawing off, even with its widget hidden. Next, a plugin that wants it
// turns it on; one that doesn't, but blocks the host's drawing, turns it off. Otherwise the D
// key's switch decides.
bool EditorMain::IsDebugDrawOn() const
{
    if (panel_)
        return false;
    if (plugin_) {
        if (plugin_->IsDebugDrawOn())
            return true;
        if (plugin_->BlocksHostRender())
            return false;
    }
    return debugDraw;
}

void EditorMain::Activate()
{
    keyRepeat_.duration = GetKeyRepeatInterval();
    keyRepeat_.remaining = -1.0f;
}

// --- Keys ------------------------------------------------------------------------------

bool EditorMain::OnKeyDown(int32_t key)
{
    // Letters typed into an entry would otherwise toggle switches or start brushes.
    if (TextHasFocus())
        return false;
    if (brush_ && brush_->OnKeyDown(key))
        return true;
    if (plugin_) {
        if (!plugin_->IgnoresKeys())
            plugin_->OnKeyDown(key);
        // The pointer is tested again because the key handler may have ended the plugin through
        // EndPlugin; the key then goes on to the editor.
        if (plugin_ && plugin_->ConsumesInput())
            return true;
    }
    if (OnKey(key))
        return true;
    // Undo and redo work only without a brush. With one, Ctrl+Z or Ctrl+X runs on to the brush
    // keys at the end.
    if (!brush_ && IsCtrlHeld() && (key == kKeyZ || key == kKeyX)) {
        key == kKeyZ ? Undo() : Redo();
        return true;
    }
    switch (key) {
    case platform::VK_RETURN:
        if (brush_)
            brush_->OnEnter();
        return brush_ != nullptr;
    case platform::VK_SHIFT:
        if (brush_)
            brush_->OnShift();
        return brush_ != nullptr;
    case platform::VK_CONTROL:
        if (brush_)
            brush_->OnCtrl();
        return brush_ != nullptr;
    case platform::VK_SPACE:
        // Space ends the current brush, whether done or not, and with undoSnapshots on records the
        // scene as it stands.
        DropBrushAndPanel();
        if (undoSnapshots)
            SaveUndoStep();
        return true;
    case 'D': debugDraw = !debugDraw; return true;
    case 'G':
        if (IsCtrlHeld())
            visibleAreaFrame = !visibleAreaFrame;
        else
            snapToGrid = !snapToGrid;
        return true;
    case 'H': showHelp = !showHelp; return true;
    case 'U': {
        // Both switches are flipped, not set, so they keep whatever relation they had before.
        ui::UIManager& manager = ui::UIManager::Get();
        manager.enabled = !manager.enabled;
        showInfo = !showInfo;
        return true;
    }
    case 'V': TogglePanelWidget(); return panel_ != nullptr;
    case kF9:
        DropBrushAndPanel();
        SaveDialog();
        return true;
    case platform::VK_F10:
        DropBrushAndPanel();
        LoadDialog();
        return true;
    default: break;
    }
    // Reached only by keys without a case above: a brush registered on D, G, H, U or V can't be
    // started from here. A key that makes no brush leaves the current one in place.
    std::unique_ptr<EditorBrush> made = CreateBrushForKey(key);
    if (!made)
        return false;
    // A brush that ends while it is made (its panel failed) stays away.
    if (made->done)
        SetBrush(nullptr);
    else
        SetBrush(std::move(made));
    return true;
}

void EditorMain::TogglePanelWidget()
{
    ui::UIWidget* widget = panel_ ? panel_->GetWidget() : nullptr;
    if (!widget)
        return;
    const bool show = !widget->IsVisible();
    widget->SetVisible(show);
    // A shown panel needs the interface drawn, so it is switched on; hiding the panel puts back
    // the switch value the panel saved.
    ui::UIManager::Get().enabled = show ? true : panel_->SavedInterfaceSwitch();
}

void EditorMain::OnKeyHeld(int32_t key)
{
    if (TextHasFocus())
        return;
    // The plugin hears a held key on every call, before the repeat timer is looked at; the
    // interval limits only the brush.
    if (plugin_) {
        if (!plugin_->IgnoresKeys())
            plugin_->OnKeyHeld(key);
        if (plugin_ && plugin_->ConsumesInput())
            return;
    }
    const float interval = GetKeyRepeatInterval();
    // With no interval the brush acts on every call.
    if (interval > 0.0f && !keyRepeat_.IsExpired())
        return;
    if (!brush_)
        return;
    const float dt = util::FrameTimer::Instance().SmoothedDelta();
    switch (key) {
    case platform::VK_LEFT: brush_->OnDelayKey(-1); break;
    case platform::VK_RIGHT: brush_->OnDelayKey(1); break;
    case platform::VK_UP: brush_->OnDurationKey(-1); break;
    case platform::VK_DOWN: brush_->OnDurationKey(1); break;
    // Scaled by the frame's time: a delta of 0.02 seconds moves alpha by 0.004.
    case platform::VK_INSERT: brush_->AdjustAlpha(kAlphaPerSecond * dt); break;
    case platform::VK_DELETE: brush_->AdjustAlpha(-kAlphaPerSecond * dt); break;
    // Returns without starting the timer, so another held key, such as Shift, can't delay the
    // arrows.
    default: return;
    }
    if (interval > 0.0f)
        keyRepeat_.Start(interval);
}

// --- Pointer ---------------------------------------------------------------------------

void EditorMain::SetView(const math::Vec2& view, float zoom)
{
    view_ = view;
    zoom_ = zoom > 0.0f ? zoom : 1.0f;
    // View 2, mouse 0.5 and zoom 2 give 2 + 0.5 / 2 = 2.25. The mouse isn't snapped again here,
    // and the brush gets the new point at its next Tick or pointer event.
    worldMouse = view_ + lastMouse * (1.0f / zoom_);
}

void EditorMain::SnapMouseToGrid()
{
    if (!snapToGrid)
        return;
    // The grid lies in the scene: snap the world point, then map it back.
    const math::Vec2 world = view_ + lastMouse * (1.0f / zoom_);
    const math::Vec2 snapped(SnapAxis(world.x, gridOrigin.x, gridStep.x), SnapAxis(world.y, gridOrigin.y, gridStep.y));
    // lastMouse itself is rewritten so that screen and scene point agree. With view 0, zoom 2 and
    // step 0.1, a mouse at 0.33 is 0.165 in the scene, snaps to 0.1 and becomes 0.2 on screen.
    lastMouse = (snapped - view_) * zoom_;
}

// The pointer events, except the wheel, call this before they pass anything on, so plugins and
// brushes find lastMouse and worldMouse up to date. Snapping has to come between storing the one
// and deriving the other.
void EditorMain::Point(const math::Vec2& screen)
{
    lastMouse = screen;
    SnapMouseToGrid();
    worldMouse = view_ + lastMouse * (1.0f / zoom_);
    if (brush_)
        brush_->pointer = worldMouse;
}

bool EditorMain::IsPanelShowing() const
{
    const ui::UIWidget* widget = panel_ ? panel_->GetWidget() : nullptr;
    return widget && widget->IsVisible();
}

// True when the event must go no further. A plugin that ignores the mouse isn't called but can
// still hold the event back; one that ends itself during the call lets it through to the editor.
template <typename Call> bool EditorMain::PluginTakesMouse(const Call& call)
{
    if (!plugin_)
        return false;
    if (!plugin_->IgnoresMouse())
        call(*plugin_);
    return plugin_ && plugin_->ConsumesInput();
}

void EditorMain::OnMouseMove(const math::Vec2& oldPosition, const math::Vec2& newPosition)
{
    if (IsAskingForFile())
        return;
    Point(newPosition);
    if (PluginTakesMouse([&](EditorPlugin& p) { p.OnMouseMove(oldPosition, newPosition); }))
        return;
    if (!brush_)
        return;
    brush_->OnMouseMove();
    if (IsShiftHeld())
        brush_->OnShiftDrag(newPosition - oldPosition);
}

void EditorMain::OnMouseMove(const math::Vec2& screen)
{
    // A copy: storing the new pointer overwrites lastMouse before the drag's
    // movement is taken.
    const math::Vec2 from = lastMouse;
    OnMouseMove(from, screen);
}

void EditorMain::OnMouseDown(int32_t button, const math::Vec2& position)
{
    if (IsAskingForFile())
        return;
    Point(position);
    if (PluginTakesMouse([&](EditorPlugin& p) { p.OnMouseDown(button, position); }))
        return;
    // Button 0 is the left one, 1 the right. A visible panel keeps presses from the brush.
    if (button == 0 && !IsPanelShowing() && brush_)
        brush_->OnLeftDown();
}

void EditorMain::OnLeftDown(const math::Vec2& screen) { OnMouseDown(0, screen); }

void EditorMain::OnMouseUp(int32_t button, const math::Vec2& position)
{
    if (IsAskingForFile())
        return;
    Point(position);
    if (PluginTakesMouse([&](EditorPlugin& p) { p.OnMouseUp(button, position); }))
        return;
    // A release over the interface belongs to the widget there and isn't a click in the scene.
    if (ui::UIManager::Get().IsOverUI(position))
        return;
    if (button == 1)
        RightClick(position);
    else if (button == 0)
        LeftClick();
}

void EditorMain::OnLeftUp(const math::Vec2& screen)
{
    if (IsAskingForFile())
        return;
    Point(screen);
    if (PluginTakesMouse([&](EditorPlugin& p) { p.OnLeftUp(screen); }))
        return;
    // No test for the interface here: a brush that began a stroke in the scene must hear of the
    // release even over a widget.
    if (brush_)
        brush_->OnLeftUp();
}

void EditorMain::OnLeftClick(const math::Vec2& screen)
{
    if (IsAskingForFile())
        return;
    Point(screen);
    if (PluginTakesMouse([&](EditorPlugin& p) { p.OnLeftClick(screen); }))
        return;
    if (!ui::UIManager::Get().IsOverUI(screen))
        LeftClick();
}

bool EditorMain::OnRightClick(const math::Vec2& screen)
{
    // Reported as taken, so the caller doesn't act on the click while the question is open.
    if (IsAskingForFile())
        return true;
    Point(screen);
    // Carries the plugin's answer out of the lambda; it stays false if the plugin ignores the
    // mouse but consumes input.
    bool taken = false;
    if (PluginTakesMouse([&](EditorPlugin& p) { taken = p.OnRightClick(screen); }))
        return taken;
    return !ui::UIManager::Get().IsOverUI(screen) && RightClick(screen);
}

void EditorMain::LeftClick()
{
    if (IsPanelShowing())
        return;
    if (brush_)
        brush_->OnLeftClick();
    else
        OnLeftClickNoBrush(lastMouse);
}

bool EditorMain::RightClick(const math::Vec2& position)
{
    // The brush gets the scene point, snapped if the grid is on; the editor's own hook gets the
    // screen position as it came in, and only if the brush declines.
    if (brush_ && brush_->OnRightClick(worldMouse))
        return true;
    return OnEditorRightClick(position);
}

void EditorMain::OnMouseHeld(int32_t button, const math::Vec2& position)
{
    if (IsAskingForFile())
        return;
    Point(position);
    if (PluginTakesMouse([&](EditorPlugin& p) { p.OnMouseHeld(button, position); }))
        return;
    const bool continuous = brush_ && brush_->IsContinuous();
    // A continuous brush gets its right click again on each call while the button is held.
    if (continuous && button == 1 && brush_->OnRightClick(worldMouse))
        return;
    // Other brushes receive repeated presses only while repeatHeldPress is on, which SetBrush
    // turns off.
    if (!repeatHeldPress && !continuous)
        return;
    if (button == 0 && !IsPanelShowing() && brush_)
        brush_->OnLeftDown();
}

void EditorMain::OnWheel(int32_t steps, const math::Vec2& position)
{
    if (IsAskingForFile())
        return;
    if (PluginTakesMouse([&](EditorPlugin& p) { p.OnWheel(steps, position); }))
        return;
    // Panels scroll against the sign of the wheel. A brush gets five units per step, so 2 steps
    // arrive as 10.
    if (IsPanelShowing())
        panel_->Scroll(-steps);
    else if (brush_)
        brush_->OnWheel(kWheelScale * steps);
}

// Takes an amount already in brush units and passes it to the brush unscaled, unlike the overload
// with a position, which counts wheel steps.
void EditorMain::OnWheel(int32_t amount)
{
    if (IsAskingForFile())
        return;
    if (PluginTakesMouse([&](EditorPlugin& p) { p.OnWheel(amount); }))
        return;
    if (IsPanelShowing())
        panel_->Scroll(-amount);
    else if (brush_)
        brush_->ForwardWheel(amount);
}

// --- Plugins ---------------------------------------------------------------------------

EditorPlugin* EditorMain::StartPlugin(const std::string& name)
{
    // The new plugin is created before SetPlugin deactivates the running one. If the factory
    // returns null, the running one still ends and the result is null.
    SetPlugin(std::unique_ptr<EditorPlugin>(EditorPluginFactory::Get().Create(name, this, edited_)));
    return plugin_.get();
}

void EditorMain::SetPlugin(std::unique_ptr<EditorPlugin> plugin)
{
    if (plugin_) {
        plugin_->Deactivate();
        plugin_.reset();
    }
    // Stored before OnStart, so that calls back into the editor from there already find it.
    plugin_ = std::move(plugin);
    if (plugin_) {
        plugin_->OnStart();
        plugin_->Activate();
    }
}

// Without force, the first call only marks the plugin and Tick removes it, which lets a plugin end
// itself from its own code. A forced call, or one after the mark, destroys it at once.
void EditorMain::EndPlugin(bool forced)
{
    if (!plugin_)
        return;
    if (forced || plugin_->closeRequested) {
        plugin_->Deactivate();
        plugin_.reset();
        return;
    }
    plugin_->closeRequested = true;
}

// --- Panels ----------------------------------------------------------------------------

UISpriteSet* EditorMain::OpenSpriteSetPanel(EditorBrush* brush, const std::string& title)
{
    panel_.reset();
    auto panel = std::make_unique<UISpriteSet>(brush, title);
    // Ownership moves to panel_ on the next line. The returned pointer is good until the panel is
    // replaced, closed or dropped by Tick.
    UISpriteSet* opened = panel.get();
    panel_ = std::move(panel);
    opened->Show(true);
    return opened;
}

TextSelect* EditorMain::OpenTextSelectPanel(EditorBrush* brush, const std::string& title)
{
    // The old panel is gone before its successor is built, so two never exist together.
    panel_.reset();
    auto panel = std::make_unique<TextSelect>(brush, title);
    TextSelect* opened = panel.get();
    panel_ = std::move(panel);
    opened->Show(true);
    return opened;
}

void EditorMain::ClosePanel() { panel_.reset(); }

// --- Undo --------------------------------------------------------------------------------

void EditorMain::SaveUndoStep()
{
    if (!edited_)
        return;
    std::error_code error;
    // The error code form reports failure without throwing, and a folder that already exists is no
    // error.
    std::filesystem::create_directories(kAutosaveFolder, error);
    const std::string name = GetAutosaveName();
    // Undo steps are files of the run, never content.
    vfs::VFS::WorkingFolderWrites working(vfs::VFS::Instance());
    if (error || !edited_->Save(name))
        EDITOR_LOG(util::MSG_ERROR) << "Unable to write the undo step " << name << "!";
    undoIndex = undoIndex + 1;
    // Saving after an undo cuts off the redo steps: at index 2 of 5, step 2 is written and both
    // counters become 3, so the old steps 3 and 4 can't be reached.
    undoCount = undoIndex;
}

void EditorMain::Undo()
{
    if (!edited_ || undoIndex < 1)
        return;
    --undoIndex;
    edited_->Load(GetAutosaveName());
}

void EditorMain::Redo()
{
    // With 5 steps the newest is number 4, so redo stops at index 4.
    if (!edited_ || undoIndex >= undoCount - 1)
        return;
    ++undoIndex;
    edited_->Load(GetAutosaveName());
}

// --- Dialogs -----------------------------------------------------------------------------

void EditorMain::SaveDialog()
{
    // A plugin with its own files handles the dialog itself, even when the editor has no edited
    // object.
    if (plugin_ && plugin_->OwnsSaveLoad()) {
        plugin_->SaveDialog();
        return;
    }
    if (!edited_)
        return;
    // The answer may run before AskForFile returns or in a later Tick, through the file box. It
    // captures this, which holds because the box belongs to the editor and dies with it. Names
    // need at least four characters.
    AskForFile({true, "Save level File", defaultExtension, dialogFolder}, [this](const std::string& path) {
        if (path.size() > kShortestAnswer && ConfirmSave(path)) {
            SaveFile(path);
            AfterSave();
        }
    });
}

void EditorMain::LoadDialog()
{
    if (plugin_ && plugin_->OwnsSaveLoad()) {
        plugin_->LoadDialog();
        return;
    }
    if (!edited_)
        return;
    AskForFile({false, "Load level File", defaultExtension, dialogFolder}, [this](const std::string& path) {
        if (path.size() > kShortestAnswer && ConfirmLoad(path)) {
            // The old content goes first, but only after the name is long enough and ConfirmLoad
            // has agreed; a refused load leaves the scene untouched.
            edited_->Clear();
            edited_->Load(path);
            AfterLoad();
            ResetSelection();
            // The steps so far belong to the scene just replaced. With both counters at 0, Undo
            // and Redo do nothing, and the next saved step is number 0.
            undoIndex = 0;
            undoCount = 0;
        }
    });
}

void EditorMain::AskForFile(const FileQuestion& question, FileAnswer answer)
{
    // The desktop's chooser opens where the game would read the file.
    const std::string& content = vfs::VFS::Instance().ContentFolder();
    // The two parts are joined as they are, with no separator added between them.
    const std::string folder = content.empty() ? question.folder : content + question.folder;
    std::string chosen;
    if (util::AskDesktopForFile(question.save, question.extension, question.title, folder, chosen)) {
        answer(ContentName(chosen));
        return;
    }
    // Used when the desktop's chooser isn't available. The box is made once and kept for later
    // questions; Tick delivers its answer.
    if (!fileBox_)
        fileBox_ = std::make_unique<FileNameBox>();
    fileBox_->Ask(question, std::move(answer));
}

bool EditorMain::SaveFile(const std::string& name, GameBase* object)
{
    // Without an object of its own to save, the call saves the edited one; with neither, it
    // returns false and shows no notice.
    GameBase* saved = object ? object : edited_;
    if (!saved)
        return false;
    if (saved->Save(name))
        return true;
    // The object's own writer has logged why.
    Tell("Could not save " + name + ". The file on disk is as it was; the log says why.");
    return false;
}

void EditorMain::Tell(const std::string& text)
{
    // A new text replaces the one showing and starts the full eight seconds again.
    notice_ = text;
    noticeLeft_ = kNoticeSeconds;
}

} // namespace editor
