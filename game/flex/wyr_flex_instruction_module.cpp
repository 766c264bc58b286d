/*
 * Treats a message as part of a text key, not as words to show: it builds the key, checks the text
 * table and hands the key to the HUD.
 */
#include "game/flex/wyr_flex_instruction_module.h"

#include "engine/lang/str_man.h"
#include "engine/util/utf.h"
#include "game/hud/wyr_game_ui.h"
#include "hom/minigames/flexui/flexui_module_factory.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/tables/minigames/minigame_data.h"

void WyrFlexUIInstructionModule::Register()
{
    hom::HOMFlexUIModuleFactory::Instance().Register(kKey, &hom::MakeFlexUIModule<WyrFlexUIInstructionModule>,
                                                     true);
}

void WyrFlexUIInstructionModule::ShowMessage(const std::u16string& text, const std::u16string& /*caption*/)
{
    if (text.empty())
        return;
    const hom::HOMMinigameBase* minigame = Minigame();
    std::string key = util::WideToUtf8(text);
    // For a minigame named "barn", the message "start" becomes "barn_start".
    if (minigame && minigame->data)
        key = minigame->data->Name + "_" + key;
    // With an empty default, an absent key and an empty text look alike, and both leave the HUD
    // unchanged.
    if (lang::StrMan::Instance().GetString(key, std::u16string()).empty())
        return;
    if (WyrGameUI* hud = WyrGameUI::Get())
        hud->ShowInstructionsKey(key);
}
