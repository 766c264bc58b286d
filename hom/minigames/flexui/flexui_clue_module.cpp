/*
 * Shows the clues of one wanted item at a time and speaks the first of them. UpdateItemList picks
 * the item and stores its keys in the slots, but only marks a refresh; Tick carries it out once no
 * item transition is running. Bind must have filled the slots before any clue can appear.
 */
#include "hom/minigames/flexui/flexui_clue_module.h"

#include <cstdio>
#include <cstdlib>

#include "engine/audio/audio_vohelper.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/string_utils.h"
#include "hom/sys_opt/shown_popups.h"
#include "hom/transitions/hom_item_transition_manager.h"

namespace hom {

HOMFlexUIHOClueModule::HOMFlexUIHOClueModule(HOMMinigameFlexUI* ui, bool voiceOver)
    : HOMFlexUIHOModule(ui), voice(voiceOver)
{
}

// Defined here because VOHelper is only forward-declared in the header and the unique_ptr needs
// the complete type.
HOMFlexUIHOClueModule::~HOMFlexUIHOClueModule() = default;

void HOMFlexUIHOClueModule::Bind(ui::UIWidget* panel)
{
    HOMFlexUIHOModule::Bind(panel);
    if (!panel)
        return;
    // An empty argument, or one atoi reads as 0, sets no limit; "3" stops after clue3.
    const int32_t limit = argument.empty() ? -1 : std::atoi(argument.c_str());
    for (int32_t number = 1;; ++number) {
        ui::UIWidget* clue = panel->FindChildFormat("clue%i", static_cast<int>(number));
        // The numbering must have no gaps: with clue1, clue2 and clue4 only the first two are
        // used.
        if (!clue)
            break;
        ClueSlot slot;
        slot.clue = owner->RegisterWidget(clue);
        slot.text = clue->FindChildFormat("clue%i_text", static_cast<int>(number));
        slots.push_back(slot);
        if (limit > 0 && number >= limit)
            break;
    }
    if (voice)
        voicePlayer = std::make_unique<audio::VOHelper>();
}

void HOMFlexUIHOClueModule::Unbind()
{
    voicePlayer.reset();
    HOMFlexUIHOModule::Unbind();
}

void HOMFlexUIHOClueModule::Activate()
{
    HOMFlexUIHOModule::Activate();
    for (const ClueSlot& slot : slots)
        if (ui::UIWidget* text = TextOf(slot))
            text->SetText("");
    if (voicePlayer)
        PlayVoice("");
}

void HOMFlexUIHOClueModule::Deactivate()
{
    PlayVoice("");
    HOMFlexUIHOModule::Deactivate();
}

void HOMFlexUIHOClueModule::UpdateItemList(HOListEntry* entries, int32_t count, bool /*flag*/)
{
    for (int32_t i = 0; entries && i < count; ++i) {
        const HOListEntry& entry = entries[i];
        if (entry.found)
            continue;
        // The list is compared by name so that repeated updates for the same item neither restart
        // the voice nor set the texts again.
        if (!entry.name.empty() && !util::EqualsNoCase(entry.name, currentItem)) {
            currentItem = entry.name;
            for (size_t s = 0; s < slots.size(); ++s)
                slots[s].key = GetClueKey(currentItem, static_cast<int32_t>(s));
            RequestClueRefresh();
        }
        // Only the first entry not yet found counts, even if its name is empty.
        break;
    }
}

std::string HOMFlexUIHOClueModule::GetClueKey(const std::string& name, int32_t index)
{
    // Indices start at 0 and keys at 1: "lamp" with index 0 gives "lamp_clue_1", spoken as
    // "vo_lamp_clue_1".
    return name.empty() ? std::string() : name + "_clue_" + std::to_string(index + 1);
}

std::string HOMFlexUIHOClueModule::GetVoiceName(const std::string& key)
{
    return key.empty() ? std::string() : "vo_" + key;
}

bool HOMFlexUIHOClueModule::CanShowClues() { return !HOMItemTransitionManager::Get().IsBusy(); }

void HOMFlexUIHOClueModule::Tick(float dt)
{
    if (voicePlayer) {
        voicePlayer->SetPaused(ShownPopups::Current().VisiblePopups() > 0);
        voicePlayer->Update();
    }
    // While a transition runs the request stays pending; if the item changes meanwhile, only the
    // latest keys are shown.
    if (refreshPending && CanShowClues()) {
        for (size_t s = 0; s < slots.size(); ++s) {
            if (ui::UIWidget* text = TextOf(slots[s]))
                text->SetText(slots[s].key);
            PlayClueVoice(slots[s].key, static_cast<int32_t>(s));
        }
        refreshPending = false;
    }
    HOMFlexUIHOModule::Tick(dt);
}

void HOMFlexUIHOClueModule::PlayClueVoice(const std::string& key, int32_t index)
{
    if (voicePlayer && index == 0 && !key.empty())
        PlayVoice(GetVoiceName(key));
}

void HOMFlexUIHOClueModule::PlayVoice(const std::string& name)
{
    if (!voicePlayer)
        return;
    // Stopping first keeps two clues from overlapping, and makes an empty name the way to silence
    // the voice.
    voicePlayer->Stop();
    if (!name.empty())
        voicePlayer->Play(name);
}

bool HOMFlexUIHOClueModule::ListsItem(const std::string& name)
{
    return !currentItem.empty() && util::EqualsNoCase(currentItem, name);
}

bool HOMFlexUIHOClueModule::GetItemListPosition(const std::string& name, math::Vec2& position)
{
    if (slots.empty())
        return HOMFlexUIHOModule::GetItemListPosition(name, position);
    const ui::UIWidget* text = TextOf(slots.front());
    // Position plus half the size: a text at x 100 that is 40 wide gives 120.
    position = text->GetPos() + text->GetSize() * 0.5f;
    return true;
}

} // namespace hom
