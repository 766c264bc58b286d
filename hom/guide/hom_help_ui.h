#pragma once
// The help screen: the popup "ui/help.ui" paging through the topics of the
// help table. A topic that names a layout shows its text and image, and
// those of its further pages, in the layout's numbered widgets ("text1",
// "image1", "text2" ...); otherwise the default "text" and "image" widgets
// show them. A puzzle kind has a topic of its own, titled "HELP_" and the
// kind's key (titles compare without regard to case). One per run, made at
// the first Get through the policy object and kept until the application
// shuts down. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gameflow {
class UIPopup;
}

namespace ui {
class UILayouts;
class UIWidget;
} // namespace ui

namespace hom {

struct HelpInfoSet;

class HOMHelpUI {
public:
    // The run's help screen, made, set up and filled at the first call; null
    // when the policy object makes none.
    static HOMHelpUI* Get();
    // Deletes the run's help screen: the application's shut-down, whose UI
    // manager takes the popup's widgets with it, lets a later start in the
    // same process make a new one.
    static void Destroy();

    HOMHelpUI();
    HOMHelpUI(const HOMHelpUI&) = delete;
    HOMHelpUI& operator=(const HOMHelpUI&) = delete;

    // --- Virtual operations, in slot order ---------------------------------------
    virtual void ShowPage(const HelpInfoSet* page);
    virtual void ShowPageByTitle(const std::string& title);
    // Shows the popup at that page (a negative index is 0, one past the end
    // the last page).
    virtual void Open(int32_t index);
    virtual void OpenFirst() { Open(0); }
    virtual void Reopen() { Open(currentIndex_); }
    virtual void SetWrap(bool wrap) { wrap_ = wrap; }
    virtual void Close();
    virtual void NextPage();
    virtual void PrevPage();
    // Hooks for derived screens; nothing here.
    virtual void OnPageHook(int32_t /*value*/) {}
    virtual void OnPageHook(int32_t /*value*/, int32_t /*other*/) {}
    // Fills the widgets from the current page and shows the arrows that lead
    // somewhere.
    virtual void Refresh();
    virtual ~HOMHelpUI();
    virtual std::string GetPopupName() { return "help"; }
    virtual std::string GetNextArrowName() { return "rightarrow"; }
    virtual std::string GetPrevArrowName() { return "leftarrow"; }
    virtual std::string GetCloseButtonName() { return "close_button"; }
    virtual std::string GetTitleName() { return "title"; }
    virtual std::string GetTextName() { return "text"; }
    virtual std::string GetImageName() { return "image"; }
    virtual bool IsHelpScreen() { return true; }
    // Loads the popup, finds its widgets, hooks the buttons and loads the
    // help table's layouts.
    virtual void Init();
    // The help table's topics, in file order.
    virtual void ReloadPages();
    virtual void OnCloseClicked() { Close(); }
    virtual void OnNextClicked() { NextPage(); }
    virtual void OnPrevClicked() { PrevPage(); }

    // The title of a puzzle kind's own topic.
    static std::string TopicOfKind(const std::string& kind) { return "HELP_" + kind; }
    // Opens at the topic of the puzzle the player is in: the first open
    // minigame, from the top of the stack down, whose kind has a topic (a
    // close-up over a puzzle has none); with none, at the first topic.
    void OpenForPlay();

    int32_t GetCurrentIndex() const { return currentIndex_; }
    bool GetWrap() const { return wrap_; }
    const std::vector<const HelpInfoSet*>& GetPages() const { return pages_; }
    ui::UIWidget* GetRoot() const { return root_; }

private:
    static HOMHelpUI*& Screen();
    static void OnTick(gameflow::UIPopup* popup, void* data);
    // Puts the text and image into the current layout's widgets of that
    // number; counts each widget found.
    int32_t PlaceNumbered(int32_t number, const std::string& text, const std::string& image);

    std::unique_ptr<ui::UILayouts> layouts_;
    ui::UIWidget* root_ = nullptr;
    ui::UIWidget* nextArrow_ = nullptr;
    ui::UIWidget* prevArrow_ = nullptr;
    ui::UIWidget* closeButton_ = nullptr;
    ui::UIWidget* title_ = nullptr;
    ui::UIWidget* text_ = nullptr;
    ui::UIWidget* image_ = nullptr;
    int32_t currentIndex_ = 0;
    bool wrap_ = false;
    std::vector<const HelpInfoSet*> pages_;
};

} // namespace hom
