#pragma once
// The guide's table of contents: the panel's slots "chapter_1",
// "chapter_2" ... (each with "chapter_<n>_text" and "chapter_<n>_image"),
// filled with the chapters in file order; a click on a chapter shows the
// page at the chapter's first entry and closes the contents.
#include <memory>
#include <vector>

#include "engine/guide/guide_ui.h"

namespace guide {

struct GuideChapterInfo;

class GuideUITOC : public GuideUI {
public:
    struct ChapterSlot {
        ui::UIWidget* slot = nullptr;
        ui::UIWidget* image = nullptr;
        ui::UIWidget* text = nullptr;
        GuideChapterInfo* chapter = nullptr;
    };

    GuideUITOC(GuideManager* manager, ui::UIWidget* panel) : GuideUI(manager, panel) {}

    std::string GetKind() const override { return "toc"; }
    // Finds the slots, up to the first number missing; once.
    void Init() override;
    // Slot i shows chapter i, or is hidden.
    bool Fill(const std::string& argument) override;

    virtual void OnChapterClicked(int32_t event, ui::UIWidget* sender);
    virtual void OpenChapter(GuideChapterInfo* chapter);

    const std::vector<std::unique_ptr<ChapterSlot>>& GetSlots() const { return slots_; }

private:
    std::vector<std::unique_ptr<ChapterSlot>> slots_;
};

} // namespace guide
