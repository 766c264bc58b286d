#pragma once
// The reward popup: the engine popup "ui/gain_item.ui" tells the player
// that an item was given (a line of text, the item's name and icon), the
// item flies into the inventory from the icon's place, and the player
// confirms. Rewards that arrive meanwhile queue up and follow one another
// without the popup hiding in between; leaving the game state puts the
// queued ones straight into the inventory, so that none is lost.
//
// One instance, built at first use; main thread only. Its widgets are
// looked up again when the popup is used after the interface was rebuilt.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/widget_refs.h"

namespace ui {
class UIWidget;
}

namespace hom {

class HOMItemTransition;
class HOMRoom;
struct ItemInfo;

class HOMRewardPopup {
public:
    static constexpr const char* kLayout = "ui/gain_item.ui";
    static constexpr const char* kPopupName = "gain_item";

    struct REWARD_REQUEST {
        std::string item;
        std::string message;
        int32_t count = 1;
        HOMRoom* room = nullptr;
    };
    using ShownCallback = void (*)(HOMRoom* room, const ItemInfo* record, HOMItemTransition* transition, void* user);
    using ConfirmCallback = void (*)(HOMRoom* room, const ItemInfo* record, int32_t count);

    static HOMRewardPopup& Get();
    ~HOMRewardPopup();
    HOMRewardPopup(const HOMRewardPopup&) = delete;
    HOMRewardPopup& operator=(const HOMRewardPopup&) = delete;

    // Shows at once when nothing shows or waits, else queues (out then
    // receives null). True unless shown at once and refused.
    bool Request(const std::string& item, const std::string& message, int32_t count, HOMRoom* room,
                 HOMItemTransition** out);
    bool Show(const std::string& item, const std::string& message, int32_t count, HOMRoom* room,
              HOMItemTransition** out, bool fromQueue);
    // The player's confirmation: the next queued reward, or the popup hides.
    void OnConfirm();
    // The game state is left: queued rewards go into the current inventory
    // and a shown one finishes its flight at once.
    void Flush();

    bool IsShowing() const { return showing; }
    size_t QueuedCount() const { return queue.size(); }
    HOMItemTransition* GetTransition() const { return transition; }
    ui::UIWidget* GetRoot() const { return root; }

    ShownCallback shownCallback = nullptr;
    void* shownUser = nullptr;
    ConfirmCallback confirmCallback = nullptr;

private:
    HOMRewardPopup();
    // Registers the engine popup when needed and finds its widgets.
    void Bind();
    static void OnConfirmWidget(void* self, int32_t event, ui::UIWidget* widget);

    HOMRoom* room = nullptr;
    const ItemInfo* record = nullptr;
    HOMItemTransition* transition = nullptr;
    bool showing = false;
    ui::UIWidget* root = nullptr;
    ui::UIWidget* messageWidget = nullptr;
    ui::UIWidget* nameWidget = nullptr;
    ui::UIWidget* iconWidget = nullptr;
    ui::UIWidget* okWidget = nullptr;
    // Nulls the widget pointers when the interface is rebuilt.
    ui::WidgetRefs widgetRefs;
    math::Vec2 iconPos{0.0f, 0.0f};
    int32_t count = 0;
    std::string defaultMessage;
    std::vector<std::unique_ptr<REWARD_REQUEST>> queue;
};

} // namespace hom
