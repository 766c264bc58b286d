#pragma once
// What the two replay lists of the bonus area share ("cutscene_list" and
// "minigame_list"): the scroll list "scrolllist" of the entries that are
// open or have a locked image, in order-index order, each row an icon
// "video_icon" and a caption "video_title"; "cheat" as the show text opens
// every entry. Picking an open entry starts its replay and notes the
// list's scroll position and setting; when the replay ends the bonus menu
// shows the list again, which comes back at once, with that setting and
// at that position. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "hom/bonus/hom_ce_popup_base.h"

namespace ui {
class UIScrollList;
}

namespace hom {

class HOMGameState;

template <typename Info> class HOMCEReplayListUI : public HOMCEPopupBase {
public:
    static constexpr const char* kListName = "scrolllist";
    static constexpr const char* kIconName = "video_icon";
    static constexpr const char* kTitleName = "video_title";

    std::string GetCloseButtonName() const override { return "cancel_btn"; }
    bool ShowInstantly() override { return ReplayStarted(); }
    bool HideInstantly() override { return ReplayStarted(); }
    void OnLoaded(ui::UIWidget* root) override;
    // Refused without a list, and with nothing to list when the empty-list
    // message shows instead.
    bool OnShow(const std::string& text, void* object) override;
    // Shows the list, then clears this list's replay flag.
    void Show(const std::string& text, void* object) override;
    virtual void OnBeforeShow() { ReplayStarted() = false; }

    virtual bool IsAccessible(const Info* entry) = 0;
    // The list's replay state plays the entry (StartReplay); nothing
    // without a registered replay state.
    void Play(Info* entry);

    // The row's icon in its three states and its caption; a locked row has
    // its locked image and no caption.
    void FillItem(ui::UIWidget* rowWidget, Info* entry);
    // The entry-pick rule; an open entry is replayed, and the list notes
    // where it stands.
    void OnItemClicked(Info* entry);

    ui::UIScrollList* list = nullptr;
    bool cheat = false;
    math::Vec2 savedScroll{0.0f, 0.0f};

protected:
    virtual int32_t KindId() const = 0;
    // The replay state registered for this list; null before one is made.
    virtual HOMGameState* ReplayState() const = 0;
    // This list's process-wide replay-started-here flag.
    virtual bool& ReplayStarted() = 0;
    // Every entry of the table, in any order.
    virtual void CollectEntries(std::vector<Info*>& out) = 0;

private:
    // Later order indices after earlier ones.
    static bool CompareOrder(void* a, void* b, void* user);
};

} // namespace hom
