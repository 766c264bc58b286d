#pragma once
// The journal screen's story tab: the current journal's entry on show, the
// arrows that turn to the previous and the next revealed entry, and the
// entry's page number.
#include "hom/journal/hom_journal_ui.h"

namespace hom {

class HOMJournalStoryTabUI : public HOMJournalTabUI {
public:
    using HOMJournalTabUI::HOMJournalTabUI;

    // The journal opens at the entry, then the arrows and number refresh.
    void Show(const std::string& entryName, int32_t entryIndex) override;
    // Everything new has been seen once the tab hides.
    void Hide() override;
    void Update(float dt) override;
    void RenderUnder(const math::Vec2& pos, float alpha) override;
    void RenderOver(const math::Vec2& pos, float alpha) override;
    void BindWidgets() override;
    std::string GetTabName() override { return "story"; }
    std::string GetButtonName() override { return "show_journal"; }
    std::string GetCloseButtonName() override { return "close_btn"; }
    std::string GetPageAreaName() override { return "flip_bg"; }
    virtual void OnRightArrow();
    virtual void OnLeftArrow();
    // The page number of the entry on show (empty without revealed
    // entries), and each arrow active exactly when there is a way on.
    virtual void RefreshPage();
    virtual void SetArrowEnabled(ui::UIWidget* widget, bool enabled);
    virtual std::string GetRightArrowName() { return "right_arrow"; }
    virtual std::string GetLeftArrowName() { return "left_arrow"; }
    virtual std::string GetPageNumberName() { return "page_number"; }

    ui::UIWidget* GetRightArrow() const { return rightArrow; }
    ui::UIWidget* GetLeftArrow() const { return leftArrow; }
    ui::UIWidget* GetPageNumber() const { return pageNumber; }

protected:
    ui::UIWidget* rightArrow = nullptr;
    ui::UIWidget* leftArrow = nullptr;
    ui::UIWidget* pageNumber = nullptr;

private:
    void OnRightEvent(int32_t, ui::UIWidget*) { OnRightArrow(); }
    void OnLeftEvent(int32_t, ui::UIWidget*) { OnLeftArrow(); }
};

} // namespace hom
