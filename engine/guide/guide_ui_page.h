#pragma once
// The guide's page: one entry drawn by the layout it names (loaded into
// this panel by the layout manager), with "next_btn" and "prev_btn" moving
// within the chapter, "scroll_up" and "scroll_down" scrolling a list body,
// the entry's image set as thumbnails, "exit_btn" going back to the table
// of contents and "shutdown_btn" closing the guide.
//
// "Reload scripts" deletes the entries and their body lines: the page
// empties its layouts' lists first and finds its entry again by name after.
#include <memory>
#include <string>

#include "engine/guide/guide_ui.h"
#include "engine/math/vector.h"

namespace guide {

class GuideEntryData;
struct GuideEntryInfo;
struct GuideLayoutInfo;
class GuideThumbnailSet;

class GuideUIPage : public GuideUI {
public:
    GuideUIPage(GuideManager* manager, ui::UIWidget* panel);
    ~GuideUIPage() override;

    std::string GetKind() const override { return "page"; }
    // Hooks the buttons, loads every layout the entries name into the panel
    // and makes the thumbnail strip.
    void Init() override;
    bool Show(const std::string& argument) override;
    // Unless the guide is being closed, shows the table of contents.
    void Hide() override;
    void Update(float seconds) override;
    void Refresh() override;
    // Scroll a list body to its top and to its end.
    void Back() override;
    void Forward() override;
    void RequestClose() override;
    // The entry named before any bracket part of the argument.
    bool Fill(const std::string& argument) override;
    void Reset() override;

    virtual void OnShutdownClicked(int32_t event, ui::UIWidget* sender);
    virtual void OnScrollUpClicked(int32_t event, ui::UIWidget* sender);
    virtual void OnScrollDownClicked(int32_t event, ui::UIWidget* sender);
    virtual void OnNextClicked(int32_t event, ui::UIWidget* sender);
    virtual void OnPrevClicked(int32_t event, ui::UIWidget* sender);
    // Whether Update follows the pointer over a list body.
    virtual bool HoverTracking() { return false; }
    virtual void OnBodyHover(ui::UIWidget* /*list*/, const math::Vec2& /*point*/) {}
    virtual void OnBodyLeave(ui::UIWidget* /*list*/, const math::Vec2& /*point*/) {}

    GuideEntryInfo* GetEntry() const { return entry_; }
    GuideLayoutInfo* GetLayout() const { return layout_; }
    GuideThumbnailSet* GetThumbnails() const { return thumbnails_.get(); }

private:
    void ForgetLayout();
    static void OnEntriesReloading(GuideEntryData* table, void* self, void* user);
    static void OnEntriesReloaded(GuideEntryData* table, void* self, void* user);

    GuideEntryInfo* entry_ = nullptr;
    GuideLayoutInfo* layout_ = nullptr;
    std::unique_ptr<GuideThumbnailSet> thumbnails_;
    ui::UIWidget* scrollUp_ = nullptr;
    ui::UIWidget* scrollDown_ = nullptr;
    ui::UIWidget* nextButton_ = nullptr;
    ui::UIWidget* prevButton_ = nullptr;
    ui::UIWidget* shutdownButton_ = nullptr;
    ui::UIWidget* bodyList_ = nullptr;   // the shown layout's list body
    ui::UIWidget* bodyScroll_ = nullptr; // or its scroll-list body
    bool keepClosed_ = false;            // hiding does not bring back the contents
    std::string reloadingEntry_;         // the entry's name while the table is read again
};

} // namespace guide
