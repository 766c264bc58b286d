#pragma once
// The base of every popup of the bonus area: none queues show requests,
// none is modal and every one blocks input behind it. Adds the two
// messages all viewers share and the rule a list applies when the player
// picks one of its entries.
#include <cstdint>
#include <string>

#include "hom/overlays/hom_popup_container.h"

namespace ui {
class UIScrollList;
}

namespace hom {

struct CEContentInfo;

// Whether the wallpaper pages, the concept-art viewer and the soundtrack
// player show the entry: one without Unlock always, one bought (or not for
// sale) always, otherwise while its Unlock holds in the save store.
bool IsBonusContentAvailable(const CEContentInfo* entry);

class HOMCEPopupBase : public HOMUIPopup {
public:
    static constexpr const char* kPurchasePopup = "purchase_ce_popup";
    static constexpr const char* kOkText = "OK_TXT";

    std::string GetCloseButtonName() const override { return "exit_btn"; }
    bool TakesFocus() override { return true; }

    // A viewer with nothing to list: the prompt "bonus_<kind>_empty" (title
    // the same key + "_title") when the text table holds that key; whether
    // it opened.
    virtual bool ShowEmptyMessage(int32_t kindId);
    // The locked-content prompt, whatever the kind and entry.
    virtual bool ShowLockedMessage(int32_t kindId, const CEContentInfo* entry);

    // The player picked the entry in a list of that kind: true when it is
    // accessible and the caller opens it; otherwise the purchase popup is
    // offered (an entry for sale, while purchases are enabled) or the
    // locked message shown, and the answer is false.
    bool PickEntry(int32_t kindId, CEContentInfo* entry, bool accessible);
    // Whether a page of that kind opens over its filled list: one with
    // entries opens at its first; an empty one shows the empty-list message
    // instead when there is one, else opens empty.
    bool OpensFilled(ui::UIScrollList& list, int32_t kindId);
};

} // namespace hom
