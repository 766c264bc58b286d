#pragma once
// The editors' text pick list: 19 rows of the panel "editor_selection"
// (framework/editor_selection.ui) over a list of texts, scrolled by the
// arrows, the slider and the wheel. A row with an entry sends its text to
// the brush; an empty row and "Exit" end the list and the brush.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/ui_selection.h"

namespace editor {

class TextSelect : public UISelection {
public:
    static constexpr int32_t kRowCount = 19;

    TextSelect(EditorBrush* brush, const std::string& title);
    ~TextSelect() override;

    void Show(bool show) override;
    void Clear() override;
    void Tick(float dt) override;
    void Scroll(int32_t direction) override;

    // The texts, optionally sorted without regard to case.
    void SetEntries(const std::vector<std::string>& entries, bool sort);
    // The archived files of a pattern "folder/*.ext" (or "folder/*"): whole
    // paths, or their names without folder and extension.
    void AddFiles(const std::string& pattern, bool baseNamesOnly, bool clearFirst);

private:
    void Refresh();
    void Wire(bool on);
    void OnSlider(int32_t event, ui::UIWidget* widget);
    void OnRow(int32_t event, ui::UIWidget* widget);

    ui::UIWidget* rows_[kRowCount] = {};
};

// The archived files that a pattern "folder/*.ext" names, in the file
// list's order; whole paths, or base names (no folder, no extension).
std::vector<std::string> ListFiles(const std::string& pattern, bool baseNamesOnly);

} // namespace editor
