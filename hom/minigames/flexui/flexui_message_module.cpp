/*
 * Shows minigame messages by setting them as the image of a room item. ShowMessage only stores the
 * text and Tick passes it on, so of several messages between two ticks the last one wins. Activate
 * finds the item and subscribes to its removal, and OnItemGone then drops the pointer.
 */
#include "hom/minigames/flexui/flexui_message_module.h"

#include "engine/util/utf.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

void HOMFlexUIMessageModule::StopListening()
{
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    registry.Event(HOMItemRegistry::kDestroyed).Unsubscribe(this);
    registry.Event(HOMItemRegistry::kRemoved).Unsubscribe(this);
}

void HOMFlexUIMessageModule::OnItemGone(HOMItem* item, void* self, void* /*user*/)
{
    auto* module = static_cast<HOMFlexUIMessageModule*>(self);
    if (item == module->messageItem)
        module->messageItem = nullptr;
}

void HOMFlexUIMessageModule::Activate()
{
    // Ends subscriptions left from an earlier activation, so that the module is not subscribed
    // twice.
    StopListening();
    messageItem = nullptr;
    HOMMinigameBase* minigame = Minigame();
    if (minigame && minigame->room) {
        const std::string fallback = (minigame->data ? minigame->data->Name : std::string()) + "_message";
        messageItem = minigame->room->FindItem(minigame->GetCustomString("MessageObj", fallback), false, nullptr);
        if (messageItem) {
            HOMItemRegistry& registry = HOMItemRegistry::Get();
            registry.Event(HOMItemRegistry::kDestroyed).Subscribe(this, &OnItemGone, nullptr);
            registry.Event(HOMItemRegistry::kRemoved).Subscribe(this, &OnItemGone, nullptr);
        }
    }
    ShowText("", true);
}

void HOMFlexUIMessageModule::ShowMessage(const std::u16string& text, const std::u16string& /*caption*/)
{
    // An empty pendingText means nothing is waiting, so a request to clear the line is stored as
    // "#", which Tick turns back into an empty string.
    pendingText = text.empty() ? "#" : util::WideToUtf8(text);
}

void HOMFlexUIMessageModule::Tick(float /*dt*/)
{
    // Without an item the message stays pending.
    if (!messageItem || pendingText.empty())
        return;
    if (ShowText(pendingText == "#" ? std::string() : pendingText, false))
        pendingText.clear();
}

bool HOMFlexUIMessageModule::ShowText(const std::string& text, bool /*flag*/)
{
    if (messageItem)
        messageItem->SetImage(text);
    return true;
}

} // namespace hom
