#pragma once
// The concept-art pages of the bonus area: the list "concept_art_ce" of
// thumbnails and the viewer "concept_art_popup_ce", which shows the open
// pictures large, one after another, starting at the picked one. Both
// count a bought picture as open. In touch mode the "on" pictures move
// from the hover state to the pressed state, or are dropped.
#include <string>

#include "hom/bonus/hom_ce_popup_base.h"

namespace ui {
class UIScrollList;
}

namespace hom {

struct ConceptArtInfo;

class HOMCEConceptArtUI : public HOMCEPopupBase {
public:
    static constexpr const char* kName = "concept_art_ce";
    static constexpr const char* kViewerName = "concept_art_popup_ce";

    std::string GetName() const override { return kName; }
    void OnLoaded(ui::UIWidget* root) override;
    // Lists the open pictures and the locked ones that have a locked
    // thumbnail; with none, the empty-list message when the text table has
    // one (and the list stays closed), else an empty list opens.
    bool OnShow(const std::string& text, void* object) override;
    virtual bool IsAccessible(const CEContentInfo* entry) { return IsBonusContentAvailable(entry); }

    void FillItem(ui::UIWidget* itemWidget, ConceptArtInfo* entry);
    // The entry-pick rule; an open picture opens the viewer at it.
    void OnItemClicked(ConceptArtInfo* entry);

    ui::UIScrollList* list = nullptr;
};

class HOMCEConceptArtPopupUI : public HOMCEPopupBase {
public:
    std::string GetName() const override { return HOMCEConceptArtUI::kViewerName; }
    void OnLoaded(ui::UIWidget* root) override;
    // The open pictures in file order, scrolled to the one given as the
    // object; opens empty without a list.
    bool OnShow(const std::string& text, void* object) override;
    virtual std::string GetContentName() { return "concept_art"; }
    virtual bool IsAccessible(const CEContentInfo* entry) { return IsBonusContentAvailable(entry); }

    void FillItem(ui::UIWidget* itemWidget, ConceptArtInfo* entry);

    ui::UIScrollList* list = nullptr;
};

} // namespace hom
