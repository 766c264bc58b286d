#pragma once
// One tutorial message on the overlay stack: the panel "tutorial" (or
// "tutorial_over") with its bubble "main_panel", portrait "portrait", text
// "TextBubble", close button "close_btn", abort button "abort_btn" and
// abort check box "abort_check" (each optional). The bubble is placed
// beside the widget or room item the record's MessagePos names, or at the
// fixed point MessageX, MessageY, and kept inside the visible screen.
//
// It closes on a click (with a WhiteList only on a white-listed thing,
// which then also gets the click), on the close button or any widget
// tagged button[close], when a keyword end condition of the record holds,
// or when the player confirms the abort question. A ticked abort check box
// ends the tutorial at its next step change. Closing puts the bubble's and
// the text's layout back; the panels are loaded once and reused.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "hom/overlays/hom_overlay.h"

namespace tutorial {
struct TutorialInfo;
}
namespace ui {
class UIWidget;
class UICheckBox;
} // namespace ui

namespace hom {

class HOMTutorialUI : public HOMOverlay {
public:
    static constexpr const char* kPanel = "tutorial";
    static constexpr const char* kOverPanel = "tutorial_over";
    static constexpr const char* kSource = "hom_tutorial_ui";

    // record: not owned; panelName: the top-level panel it shows.
    HOMTutorialUI(tutorial::TutorialInfo* record, const std::string& panelName);
    ~HOMTutorialUI() override;

    bool ReplacesSameType() override { return false; }
    bool BlocksBelow() override { return false; }
    bool OpensImmediately() override { return true; }
    bool ShowsHUDControls() override { return true; }
    bool RunsUnderModalPopup() override { return true; }
    bool WantsFront() override { return true; }
    void Open(const std::string& openAnimation, const std::string& backdrop) override;
    void Close(const std::string& closeAnimation) override;
    void Tick(float dt) override;
    bool OnKeyDown(int32_t) override { return false; }
    // A left release: over an interface widget, the interface rules; else
    // the room's. Taken when the room must not see it.
    bool OnClick(const math::Vec2& pos, int32_t flag) override;
    bool OnPanelClick(const math::Vec2& pos, int32_t flag) override;
    int32_t Hint(int32_t) override { return 3; }

    // The abort question's answers.
    void OnAbortConfirmed();
    void OnAbortRefused() {}

    const tutorial::TutorialInfo* GetRecord() const { return record_; }
    ui::UIWidget* GetBubble() const { return bubble_; }

private:
    void FindWidgets();
    void SetText();
    void PlaceByAnchor();
    void PlaceAt();
    void MoveBubble(math::Vec2 at);
    bool IsOverPanel(const math::Vec2& pos) const;
    // The white list names what lies under the point: an inventory slot's
    // item, a widget of the panel, or another panel's widget.
    bool WhiteListedAt(const math::Vec2& pos) const;
    bool HasWhiteList() const;
    bool IsShownControl(ui::UIWidget* widget, const math::Vec2& pos) const;
    void OnClose(int32_t event, ui::UIWidget* widget);
    void OnAbortButton(int32_t event, ui::UIWidget* widget);
    static void OnAbortYes(void* self, int32_t event, ui::UIWidget* widget);
    static void OnAbortNo(void* self, int32_t event, ui::UIWidget* widget);

    tutorial::TutorialInfo* record_;
    std::string panelName_;
    ui::UIWidget* bubble_ = nullptr;
    ui::UIWidget* portrait_ = nullptr;
    ui::UIWidget* textBox_ = nullptr;
    ui::UIWidget* abortButton_ = nullptr;
    ui::UIWidget* closeButton_ = nullptr;
    ui::UICheckBox* abortCheck_ = nullptr;
    math::Vec2 savedBubblePos_;
    math::Vec2 savedBubbleSize_;
    math::Vec2 savedTextSize_;
    bool bubbleHasSkin_ = false;
    std::vector<ui::UIWidget*> closeWidgets_;
};

} // namespace hom
