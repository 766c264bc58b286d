#pragma once
// The written summary of a story the player skipped: the popup
// "story_summary" ("ui/story_summary.ui") with the record's title, picture
// and text rows. A list widget "text" takes every row as an item in table
// order; a plain text widget shows only the first. Opened by name, with
// the record as its object or, without one, the record of the name given
// as its text. The story manager makes and registers the one instance;
// the popup container owns it. Main thread only.
#include <string>

#include "engine/ui/widget_refs.h"
#include "hom/overlays/hom_popup_container.h"

namespace hom {

struct StorySummaryInfo;

class HOMStorySummary : public HOMUIPopup {
public:
    static constexpr const char* kName = "story_summary";

    HOMStorySummary();

    std::string GetName() const override { return kName; }
    std::string GetCloseButtonName() const override { return "close_btn"; }
    // Finds "title", "image" and "text".
    void OnLoaded(ui::UIWidget* root) override;
    // object: the StorySummaryInfo; false, logged, when there is no record.
    bool OnShow(const std::string& text, void* object) override;

    const StorySummaryInfo* record = nullptr; // not owned
    ui::UIWidget* title = nullptr;
    ui::UIWidget* image = nullptr;
    ui::UIWidget* text = nullptr;

private:
    ui::WidgetRefs widgetRefs_; // clears the widget pointers as widgets go
};

} // namespace hom
