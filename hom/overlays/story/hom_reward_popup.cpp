/*
 * Gives the player items one at a time through a single popup. Request either shows a reward at
 * once or queues it; Show fills the widgets and starts the item's flight; OnConfirm moves on to
 * the next queued reward or hides the popup; Flush empties everything without waiting for the
 * player. The room, record, count and transition members describe the reward on display, so each
 * Show overwrites them. Bind has to run before the widgets are touched, which is why both Request
 * and Show begin with it.
 */
#include "hom/overlays/story/hom_reward_popup.h"

#include "engine/ui/sprites/sprite_set.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"
#include "hom/actions/kinds/overlay_action_links.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/sys_opt/icon_policy.h"
#include "hom/sys_opt/inventory_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/transitions/hom_item_transition.h"
#include "hom/transitions/hom_item_transition_manager.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_reward_popup";

// Straight into the current inventory; the room, when still held, hears of it.
void AddToInventory(const std::string& item, int32_t count, HOMRoom* room)
{
    // A count of zero or less is dropped before the inventory is looked for, so it logs no error
    // either.
    if (count <= 0)
        return;
    if (!HOMInventory::HasCurrent()) {
        LOG_MSG(util::MSG_ERROR, kLog) << "No inventory takes the reward " << item;
        return;
    }
    HOMInventory::Current().AddItem(item, true, count);
    // A reward may have waited in the queue for some time, so the room is used only if the cache
    // still lists it.
    if (room && HOMRoomCache::Get().IsStacked(room))
        room->ReevaluateItems();
}

bool IconButtons()
{
    HOMInventoryPolicy* policy = HOMInventoryPolicy::Get();
    return policy && policy->InteractsThroughIcon();
}

} // namespace

// What the action "ADD_REWARD" asks for.
void VideoActionLinks::ShowReward(HOMRoom* room, const std::string& reward, const std::string& extra, int32_t count)
{
    HOMRewardPopup::Get().Request(reward, extra, count, room, nullptr);
}

HOMRewardPopup& HOMRewardPopup::Get()
{
    static HOMRewardPopup popup;
    return popup;
}

HOMRewardPopup::HOMRewardPopup()
{
    // The addresses of the members are watched, not their present null values, so widgets that
    // Bind finds later are covered too.
    for (ui::UIWidget** widget : {&root, &messageWidget, &nameWidget, &iconWidget, &okWidget})
        widgetRefs.Watch(widget);
}

HOMRewardPopup::~HOMRewardPopup() = default;

void HOMRewardPopup::OnConfirmWidget(void* self, int32_t, ui::UIWidget*)
{
    static_cast<HOMRewardPopup*>(self)->OnConfirm();
}

void HOMRewardPopup::Bind()
{
    HOMPopupManager& stack = HOMPopupManager::Get();
    gameflow::UIPopup* popup = stack.FindUIPopup(kPopupName);
    if (!popup)
        popup = stack.RegisterUIPopup(kLayout, nullptr, nullptr, nullptr, nullptr);
    ui::UIWidget* panel = popup ? popup->root : nullptr;
    // The same panel as last time keeps its lookups. Reading on would also take the previous
    // reward's text for defaultMessage, since Show writes into that same widget.
    if (panel == root && panel)
        return;
    root = panel;
    messageWidget = nameWidget = iconWidget = okWidget = nullptr;
    if (!root)
        return;
    messageWidget = root->FindChild("Prompt2");
    nameWidget = root->FindChild("PromptText");
    iconWidget = root->FindChild("PromptIcon");
    okWidget = root->FindChild("PromptOK");
    if (iconWidget) {
        // The icon's place is stored here, and Show uses it as the starting point of each flight.
        iconPos = iconWidget->GetPos();
        if (IconButtons())
            iconWidget->SetEventCallback(ui::kEventLmbRelease, this, &OnConfirmWidget);
    }
    if (messageWidget)
        defaultMessage = messageWidget->GetText();
    if (okWidget) {
        okWidget->SetEventCallback(ui::kEventLmbRelease, this, &OnConfirmWidget);
        // Escape closes the popup through its OK button: a confirmation too.
        popup->SetCloseWidget(okWidget, ui::kEventLmbRelease);
    }
}

bool HOMRewardPopup::Request(const std::string& item, const std::string& message, int32_t amount, HOMRoom* in,
                             HOMItemTransition** out)
{
    Bind();
    // With three requests in a row the first shows, and the second and third wait until OnConfirm
    // takes them in that order. A panel that is still visible also makes a request wait.
    if (queue.empty() && !showing && (!root || !root->IsVisible()))
        return Show(item, message, amount, in, out, false);
    queue.push_back(std::make_unique<REWARD_REQUEST>(REWARD_REQUEST{item, message, amount, in}));
    if (out)
        *out = nullptr;
    return true;
}

bool HOMRewardPopup::Show(const std::string& item, const std::string& message, int32_t amount, HOMRoom* in,
                          HOMItemTransition** out, bool fromQueue)
{
    if (!in)
        return false;
    Bind();
    room = in;
    record = ItemData::Get().Find(item);
    if (!record) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "RewardPopup could not find item " << item << " !!!";
        return false;
    }
    count = amount;
    HOMInventoryPolicy* inventoryPolicy = HOMInventoryPolicy::Get();
    // The item's own flight effect wins, then the inventory policy's; with neither, the key is
    // empty.
    const std::string key = !record->flyInFX.empty()
                                ? record->flyInFX
                                : (inventoryPolicy ? inventoryPolicy->GetGoInvTransition() : std::string());
    HOMAudioManager::Get().PlayItemInfoEvent(record, HOMAudioManager::kOnInventory);
    transition = StartGoInvTransition(room, record, key, amount);
    if (transition) {
        // The flight starts at the icon's position plus half its size: an icon at (0.4, 0.3) of
        // size (0.2, 0.1) gives (0.5, 0.35).
        transition->start = iconWidget ? iconPos + iconWidget->GetSize() * 0.5f : math::Vec2(0.5f, 0.5f);
    } else {
        // Without a flight nothing else would deliver the item, so it is added here, before the
        // player confirms.
        AddToInventory(item, amount, room);
    }
    if (root) {
        // An empty message puts the layout's own text back, as the widget may still hold the
        // previous reward's.
        if (messageWidget)
            messageWidget->SetText(message.empty() ? defaultMessage : message);
        if (nameWidget)
            nameWidget->SetText(record->description.empty() ? record->name : record->description);
        if (iconWidget) {
            // The flight's sprite comes first, so that the popup and the flying item look alike;
            // the icon policy is asked only when there is none.
            const std::string sprite = transition ? transition->GetSpriteName() : std::string();
            std::string icon = sprite;
            HOMIconPolicy* icons = HOMIconPolicy::Get();
            if (icon.empty() && icons)
                icon = record->useIndexedIcon ? icons->GetIndexedIconName(record->name, amount)
                                              : icons->GetIconForInfo(record);
            iconWidget->SetImage(0, icon);
            // For an icon "key" the second image is "key_on", if such a sprite exists. Otherwise
            // an empty name clears what the previous reward left there.
            const bool hasOn = IconButtons() && ui::SpriteSet::Get().FindInstance(icon + "_on");
            iconWidget->SetImage(1, hasOn ? icon + "_on" : std::string());
        }
        // A queued reward finds the popup already up, so only its contents change.
        if (!fromQueue)
            HOMPopupManager::Get().ShowUIPopup(kPopupName, false, true);
    }
    if (out)
        *out = transition;
    if (shownCallback)
        shownCallback(room, record, transition, shownUser);
    showing = true;
    return true;
}

void HOMRewardPopup::OnConfirm()
{
    // Called before the queue is read, because the next Show replaces room, record and count.
    if (confirmCallback && room && record)
        confirmCallback(room, record, count);
    HOMItemTransitionManager& flights = HOMItemTransitionManager::Get();
    // The flight may have ended before the player confirms, so the pointer is looked up among the
    // running flights before it is used.
    if (transition && flights.Contains(transition)) {
        if (iconWidget)
            iconWidget->SetImage(0, "");
        transition->runsUnderPopups = true;
    }
    transition = nullptr;
    while (!queue.empty()) {
        // The request leaves the queue before Show runs, so it stays alive here even if a callback
        // adds to the queue meanwhile.
        std::unique_ptr<REWARD_REQUEST> next = std::move(queue.front());
        queue.erase(queue.begin());
        // The room went with its state: the reward still reaches the player.
        if (!next->room || !HOMRoomCache::Get().IsStacked(next->room)) {
            AddToInventory(next->item, next->count, nullptr);
            continue;
        }
        // A refused reward, such as an item the table does not know, lets the loop try the next
        // one.
        if (Show(next->item, next->message, next->count, next->room, nullptr, true))
            return;
    }
    showing = false;
    HOMPopupManager::Get().HideUIPopup(kPopupName, false);
}

void HOMRewardPopup::Flush()
{
    // Goes through the queue in order of arrival; confirmCallback is not called for these rewards.
    for (const std::unique_ptr<REWARD_REQUEST>& request : queue)
        AddToInventory(request->item, request->count, request->room);
    queue.clear();
    if (!showing)
        return;
    HOMItemTransitionManager& flights = HOMItemTransitionManager::Get();
    // The reward on display is not added here: its flight is brought to its end, or Show has
    // already added it when no flight started.
    if (transition && flights.Contains(transition))
        transition->Skip();
    transition = nullptr;
    showing = false;
    HOMPopupManager::Get().HideUIPopup(kPopupName, true);
}

} // namespace hom
