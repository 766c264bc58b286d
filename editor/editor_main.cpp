#include "editor/editor_main.h"

#include "editor/game_base.h"
#include "engine/app/absent_service.h"
#include "engine/app/level_dialogs.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/util/frame_timer.h"
#include "engine/util/string_utils.h"
#include "platform/win32/virtual_keys.h"

namespace editor {

namespace {

// A dialog's answer this short is a cancel.
constexpr size_t kShortestAnswer = 3;
// Alpha change per second of a held Insert or Delete.
constexpr float kAlphaPerSecond = 0.5f;

} // namespace

EditorMain::EditorMain(GameBase* edited) : edited_(edited) {}

EditorMain::~EditorMain() = default;

void EditorMain::RegisterBrush(const std::string& name, int32_t key, BrushCreate create)
{
    for (const BrushEntry& entry : brushes_)
        if (util::EqualsNoCase(entry.name, name))
            return;
    brushes_.push_back({name, key, create});
}

void EditorMain::SetBrush(std::unique_ptr<EditorBrush> brush)
{
    if (brush_ && panelBrush_ == brush_.get())
        ClosePanel();
    brush_ = std::move(brush);
    if (brush_)
        brush_->pointer = worldMouse;
}

void EditorMain::Tick(float dt)
{
    if (brush_ && brush_->done)
        SetBrush(nullptr);
    if (brush_) {
        brush_->pointer = worldMouse;
        brush_->Tick(dt);
    }
}

void EditorMain::Render(const math::Vec2& view, float scale)
{
    if (brush_)
        brush_->Render(view, scale);
    if (!showHelp)
        return;
    FontManager& fonts = FontManager::Get();
    if (!helpText.empty())
        fonts.Printf(math::Vec2(0.6f, 0.02f), "%s", helpText.c_str());
    if (brush_ && !brush_->helpText.empty())
        fonts.Printf(math::Vec2(0.02f, 0.8f), "%s", brush_->helpText.c_str());
}

bool EditorMain::OnKeyDown(int32_t key)
{
    switch (key) {
    case 'U': showInfo = !showInfo; return true;
    case 'H': showHelp = !showHelp; return true;
    case 'G': snapToGrid = !snapToGrid; return true;
    case 'D': debugDraw = !debugDraw; return true;
    case platform::VK_F1 + 8: SaveThroughDialog(); return true;
    case platform::VK_F10: LoadThroughDialog(); return true;
    case platform::VK_SHIFT:
        if (brush_)
            brush_->OnShift();
        return brush_ != nullptr;
    case platform::VK_CONTROL:
        if (brush_)
            brush_->OnCtrl();
        return brush_ != nullptr;
    default: break;
    }
    for (const BrushEntry& entry : brushes_)
        if (entry.key == key && entry.create) {
            SetBrush(nullptr);
            std::unique_ptr<EditorBrush> made = entry.create(*this);
            // A brush that ends while it is made (its panel failed) stays away.
            if (made && !made->done)
                SetBrush(std::move(made));
            return true;
        }
    return false;
}

void EditorMain::OnKeyHeld(int32_t key)
{
    if (!brush_)
        return;
    const float dt = util::FrameTimer::Instance().SmoothedDelta();
    switch (key) {
    case platform::VK_LEFT: brush_->OnDelayKey(-1); break;
    case platform::VK_RIGHT: brush_->OnDelayKey(1); break;
    case platform::VK_UP: brush_->OnDurationKey(-1); break;
    case platform::VK_DOWN: brush_->OnDurationKey(1); break;
    case platform::VK_INSERT: brush_->AdjustAlpha(kAlphaPerSecond * dt); break;
    case platform::VK_DELETE: brush_->AdjustAlpha(-kAlphaPerSecond * dt); break;
    default: break;
    }
}

void EditorMain::SetView(const math::Vec2& view, float zoom)
{
    view_ = view;
    zoom_ = zoom > 0.0f ? zoom : 1.0f;
    worldMouse = view_ + lastMouse * (1.0f / zoom_);
}

void EditorMain::Point(const math::Vec2& screen)
{
    lastMouse = screen;
    worldMouse = view_ + screen * (1.0f / zoom_);
    if (brush_)
        brush_->pointer = worldMouse;
}

void EditorMain::OnMouseMove(const math::Vec2& screen)
{
    Point(screen);
    if (brush_)
        brush_->OnMouseMove();
}

void EditorMain::OnLeftDown(const math::Vec2& screen)
{
    Point(screen);
    if (brush_)
        brush_->OnLeftDown();
}

void EditorMain::OnLeftUp(const math::Vec2& screen)
{
    Point(screen);
    if (brush_)
        brush_->OnLeftUp();
}

void EditorMain::OnLeftClick(const math::Vec2& screen)
{
    Point(screen);
    if (brush_)
        brush_->OnLeftClick();
}

bool EditorMain::OnRightClick(const math::Vec2& screen)
{
    Point(screen);
    return brush_ && brush_->OnRightClick(worldMouse);
}

void EditorMain::OnWheel(int32_t amount)
{
    if (brush_)
        brush_->ForwardWheel(amount);
}

void EditorMain::OpenSpriteSetPanel(EditorBrush* brush, const std::string& entries)
{
    // The panel itself comes with the editors' pick lists; until then the
    // brush hears nothing and says so once.
    app::NoteServiceAbsent("sprite-set panel");
    panelBrush_ = brush;
    panelEntries_ = entries;
}

void EditorMain::ClosePanel()
{
    panelBrush_ = nullptr;
    panelEntries_.clear();
}

void EditorMain::SaveThroughDialog()
{
    if (!edited_)
        return;
    const std::string path = util::ShowSaveLevelDialog("lua", "", dialogFolder);
    if (path.size() > kShortestAnswer)
        edited_->Save(path);
}

void EditorMain::LoadThroughDialog()
{
    if (!edited_)
        return;
    const std::string path = util::ShowLoadLevelDialog("lua", "", dialogFolder);
    if (path.size() > kShortestAnswer) {
        edited_->Load(path);
        ResetSelection();
    }
}

} // namespace editor
