/*
 * Fills a fixed grid of image cells with sprite or file names and passes the clicked one to Pick.
 * The names live in entries_, and offset_ is the index of the one in the first cell. Adding,
 * clearing and scrolling change these two and then call Refresh, which redraws the whole grid from
 * them. The constructor binds the widgets of the panel and measures the cells before the first
 * Refresh; the destructor undoes the sizes and callbacks.
 */
#include "editor/editor_spriteset.h"

#include <memory>

#include "editor/text_select.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"
#include "platform/luaplus/lua_state.h"

namespace editor {

namespace {

#define SPRITESET_LOG(level) LOG_MSG((level), "editor_spriteset")

constexpr const char* kPanelName = "editor_panel";
constexpr const char* kPanelFile = "framework/editor_panel.ui";
// What an empty cell shows.
constexpr const char* kNoImage = " ";

// The image fitted into the cell with its aspect kept.
math::Vec2 FitIntoCell(const std::string& name, const math::Vec2& cell)
{
    // In a 64 by 64 cell, a 128 by 64 image has ratio 2 and becomes 64 by 32; a 64 by 128 image
    // has ratio 0.5 and becomes 32 by 64.
    ui::UISprite sprite;
    sprite.Load(name);
    const math::Vec2 size = sprite.GetScaledSize(1.0f);
    // Keeps a zero height out of the division below; the negated tests catch NaN too.
    if (!(size.x > 0.0f) || !(size.y > 0.0f))
        return cell;
    const float ratio = size.x / size.y;
    return ratio > 1.0f ? math::Vec2(cell.x, cell.y / ratio) : math::Vec2(ratio * cell.x, cell.y);
}

} // namespace

// Appends to names and fails only when the script cannot be loaded. A script without a Sprites
// table succeeds and adds nothing.
bool UISpriteSet::ReadSpriteScript(const std::string& path, ui::SpriteSet& sprites, std::vector<std::string>& names)
{
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, path)) {
        SPRITESET_LOG(util::MSG_ERROR) << "Unable to load Script from " << path << "!";
        return false;
    }
    const luaplus::Value rows = script::GetGlobal(state.get(), "Sprites");
    const int32_t count = rows.IsTable() ? rows.Count() : 0;
    // Lua rows count from 1.
    for (int32_t i = 1; i <= count; ++i) {
        const luaplus::Value row = rows.Entry(i);
        if (!row.IsTable())
            continue;
        const std::string name = script::GetString(row, "Name", "");
        ui::SpriteInstance* instance = name.empty() ? nullptr : sprites.FindInstance(name);
        if (!instance || instance->Has(ui::SpriteInstance::kLoadFailed))
            continue;
        // A page is loaded on demand, so the failure flag has to be tested again afterwards.
        if (!instance->page)
            sprites.LoadPage(*instance);
        if (instance->page && !instance->Has(ui::SpriteInstance::kLoadFailed))
            names.push_back(name);
    }
    return true;
}

UISpriteSet::UISpriteSet(EditorBrush* brush, const std::string& title) : UISelection(brush, title)
{
    widget_ = FindOrLoad(kPanelName, kPanelFile);
    if (!widget_)
        return;
    refs_.Watch(&widget_);
    ui::UIManager::Get().BringToFront(widget_);
    for (int32_t i = 0; i < kCellCount; ++i) {
        images_[i] = widget_->FindChildFormat("Entry%i", i + 1);
        labels_[i] = widget_->FindChildFormat("Text%i", i + 1);
        refs_.Watch(&images_[i]);
        refs_.Watch(&labels_[i]);
        // Must be read before Show, whose Refresh resizes the images to fit their sprites.
        if (images_[i])
            cellSize_ = images_[i]->GetSize();
    }
    Wire(true);
    Show(true);
}

UISpriteSet::~UISpriteSet()
{
    // At program exit the manager may already be gone, and its widgets must not be touched then.
    if (ui::UIManager::Destroyed())
        return;
    // Gives back the full cell size, because the constructor measures the cells from these same
    // widgets.
    for (ui::UIWidget* image : images_)
        if (image)
            image->SetSize(cellSize_);
    Wire(false);
}

// The callbacks hold a raw pointer to this object, so they must be cleared before it dies.
void UISpriteSet::Wire(bool on)
{
    if (!widget_)
        return;
    const auto set = [&](const char* name, ui::UIWidget::EventCallback::Function function) {
        if (ui::UIWidget* child = widget_->FindChild(name))
            child->SetEventCallback(ui::kEventLmbRelease, on ? this : nullptr, on ? function : nullptr);
    };
    set("ArrowUp", [](void* o, int32_t, ui::UIWidget*) { static_cast<UISpriteSet*>(o)->Scroll(-1); });
    set("ArrowDown", [](void* o, int32_t, ui::UIWidget*) { static_cast<UISpriteSet*>(o)->Scroll(1); });
    set("Exit", [](void* o, int32_t, ui::UIWidget*) { static_cast<UISpriteSet*>(o)->Cancel(); });
    const ui::UIWidget::EventCallback::Function cell = [](void* o, int32_t, ui::UIWidget* w) {
        static_cast<UISpriteSet*>(o)->OnCell(w);
    };
    for (ui::UIWidget* image : images_)
        if (image)
            image->SetEventCallback(ui::kEventLmbRelease, on ? this : nullptr, on ? cell : nullptr);
}

void UISpriteSet::Show(bool show)
{
    if (!widget_)
        return;
    widget_->SetVisible(show);
    if (show) {
        Refresh();
        ui::UIManager::Get().enabled = true;
    }
}

void UISpriteSet::Clear()
{
    entries_.clear();
    offset_ = 0;
    Refresh();
}

// Carries out a close requested earlier through closing_. The flag is reset first, so no member is
// used after Close.
void UISpriteSet::Tick(float /*dt*/)
{
    if (!closing_)
        return;
    closing_ = false;
    Close();
}

void UISpriteSet::Scroll(int32_t direction)
{
    if (direction == 0)
        return;
    // Only the sign of direction counts: a call moves by one row, whatever the amount.
    offset_ = ClampOffset(offset_ + (direction < 0 ? -kRowLength : kRowLength), kCellCount);
    Refresh();
}

void UISpriteSet::AddEntries(const std::vector<std::string>& entries, bool clearFirst)
{
    if (clearFirst)
        entries_.clear();
    entries_.insert(entries_.end(), entries.begin(), entries.end());
    Refresh();
}

void UISpriteSet::AddAllSprites() { AddEntries(ui::SpriteSet::Get().Names(), true); }

void UISpriteSet::LoadSpriteScript(const std::string& path, bool clearFirst)
{
    std::vector<std::string> names;
    // A failed load leaves the current entries in place, even with clearFirst.
    if (!ReadSpriteScript(path, ui::SpriteSet::Get(), names)) {
        Refresh();
        return;
    }
    AddEntries(names, clearFirst);
}

void UISpriteSet::AddFiles(const std::string& pattern, bool clearFirst)
{
    AddEntries(ListFiles(pattern, false), clearFirst);
}

void UISpriteSet::Refresh()
{
    // The list may have become shorter since the offset was set.
    offset_ = ClampOffset(offset_, kCellCount);
    for (int32_t i = 0; i < kCellCount; ++i) {
        // With offset 8, cell 3 shows entry 11; if there are only 10 entries, it is drawn empty.
        const size_t index = static_cast<size_t>(offset_ + i);
        const bool filled = index < entries_.size();
        if (ui::UIWidget* image = images_[i]) {
            image->SetImage(0, filled ? entries_[index] : kNoImage);
            image->SetSize(filled ? FitIntoCell(entries_[index], cellSize_) : cellSize_);
        }
        if (ui::UIWidget* label = labels_[i])
            label->SetText(filled ? entries_[index] : "");
    }
}

void UISpriteSet::OnCell(ui::UIWidget* widget)
{
    for (int32_t i = 0; i < kCellCount; ++i)
        if (images_[i] == widget) {
            // Must match the index computed in Refresh, or a click would pick a different entry
            // from the one shown.
            const size_t index = static_cast<size_t>(offset_ + i);
            // An empty cell takes no click.
            if (index < entries_.size())
                Pick(entries_[index]);
            return;
        }
}

} // namespace editor
