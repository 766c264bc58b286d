/*
 * Swaps the text of a room item in two stages. Activate finds the item and effect, ShowMessage
 * starts hiding the item and parks the new text, and Tick shows the item with that text once it is
 * no longer busy. A non-empty pendingText marks a change in progress.
 */
#include "game/flex/wyr_flex_hint_msg_module.h"

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/kinds/hom_item_text.h"
#include "hom/minigames/flexui/flexui_module_factory.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"

namespace {

constexpr const char* kLog = "wyr_flexui_modules";

// The room's newest item of the name that is a text item, else null.
hom::HOMItemText* FindTextItem(hom::HOMRoom* room, const std::string& name)
{
    // Runs from the back so that the newest item wins. The first match by name ends the search
    // even when it is no text item, so an older text item of the same name is not reached.
    for (size_t i = room->items.size(); i-- > 0;) {
        hom::HOMItem* item = room->items[i];
        if (item && util::EqualsNoCase(item->name, name))
            return item->GetKindName() == "text" ? static_cast<hom::HOMItemText*>(item) : nullptr;
    }
    return nullptr;
}

} // namespace

void WyrFlexUIHintMsgModule::Register()
{
    hom::HOMFlexUIModuleFactory::Instance().Register(kKey, &hom::MakeFlexUIModule<WyrFlexUIHintMsgModule>, true);
}

void WyrFlexUIHintMsgModule::Activate()
{
    // Reset first, so that a new activation keeps no item or half-done change from the one before.
    textItem = nullptr;
    effectName.clear();
    pendingText.clear();
    hom::HOMMinigameBase* minigame = Minigame();
    hom::HOMRoom* room = owner ? owner->room : nullptr;
    if (room && minigame && minigame->data && !minigame->data->CustomData.empty()) {
        const std::string& custom = minigame->data->CustomData;
        const size_t open = custom.find('[');
        // "note[glow]" gives the item "note" and the effect "glow". Without a bracket the whole
        // string is the name; without the closing one, the effect runs to the end.
        const std::string itemName = custom.substr(0, open);
        if (open != std::string::npos) {
            const size_t close = custom.find(']', open);
            effectName = custom.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
        }
        textItem = FindTextItem(room, itemName);
    }
    if (!textItem)
        LOG_MSG(util::MSG_BADDATA, kLog) << "no text item found for wy_hint ui.";
}

void WyrFlexUIHintMsgModule::ShowMessage(const std::u16string& text, const std::u16string& /*caption*/)
{
    if (!textItem)
        return;
    const std::u16string shown = textItem->text.sourceText;
    // An empty item has no old text to hide, so the first message is set directly, without effect
    // or actions.
    if (shown.empty()) {
        textItem->SetTextW(text);
        return;
    }
    // Text equal to what is shown is skipped too, since it would hide and show the item for no
    // change.
    if (!pendingText.empty() || text == shown)
        return;
    if (!effectName.empty() && textItem->room)
        textItem->room->SpawnEffectOnItem(effectName, textItem, textItem, 0);
    textItem->RunAction("HIDE_ITEM");
    pendingText = text;
}

void WyrFlexUIHintMsgModule::Tick(float /*dt*/)
{
    // Waits for the hiding to finish; setting the text earlier would change it in view of the
    // player.
    if (!textItem || pendingText.empty() || textItem->IsBusy())
        return;
    textItem->RunAction("SHOW_ITEM");
    textItem->SetTextW(pendingText);
    pendingText.clear();
}
