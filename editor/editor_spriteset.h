#pragma once
// The editors' sprite picker: 36 cells of the panel "editor_panel"
// (framework/editor_panel.ui), each an image ("Entry%i") with its label
// ("Text%i"), over a list of sprite names, scrolled a row of six at a time.
// A cell with an entry sends its name to the brush; "Exit" ends the list
// and the brush. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/ui_selection.h"
#include "engine/math/vector.h"

namespace ui {
class SpriteSet;
}

namespace editor {

class UISpriteSet : public UISelection {
public:
    static constexpr int32_t kCellCount = 36;
    static constexpr int32_t kRowLength = 6;

    UISpriteSet(EditorBrush* brush, const std::string& title);
    // Gives every cell its size back and lets go of the clicks.
    ~UISpriteSet() override;

    void Show(bool show) override;
    void Clear() override;
    void Tick(float dt) override;
    void Scroll(int32_t direction) override;

    void AddEntries(const std::vector<std::string>& entries, bool clearFirst);
    // Every sprite of the sprite set, in the set's order.
    void AddAllSprites();
    // The sprites a script's table "Sprites" names (its rows' "Name") that
    // exist and load; an unreadable script is logged and adds nothing.
    void LoadSpriteScript(const std::string& path, bool clearFirst);
    // The archived files of a pattern "folder/*.ext", whole paths.
    void AddFiles(const std::string& pattern, bool clearFirst);

    const math::Vec2& GetCellSize() const { return cellSize_; }

    // What LoadSpriteScript lists, read from the script against the sprite
    // set; false (logged) when the script cannot be read.
    static bool ReadSpriteScript(const std::string& path, ui::SpriteSet& sprites, std::vector<std::string>& names);

private:
    void Refresh();
    void Wire(bool on);
    void OnCell(ui::UIWidget* widget);

    ui::UIWidget* images_[kCellCount] = {};
    ui::UIWidget* labels_[kCellCount] = {};
    math::Vec2 cellSize_{0.0f, 0.0f};
};

} // namespace editor
