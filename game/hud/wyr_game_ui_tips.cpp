/*
 * Runs the play screen's two timed texts, the tooltip and the inventory tip, and its instructions,
 * character hint and voice line. Both texts work alike: a show method stores text and time, and a
 * per-frame update counts the time down, clears the text when it is over, then fades the panel and
 * hides it at zero alpha. The inventory tip has one owner at a time, an item or a widget, and
 * hovering the owner restarts its clock. Instructions and the character hint go through the shared
 * panels, each restarting its own counter when shown.
 */
#include "game/hud/wyr_game_ui.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_vohelper.h"
#include "engine/lang/str_man.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/string_utils.h"
#include "engine/util/utf.h"
#include "game/data/wyr_tunables.h"
#include "game/hud/goal_notice.h"
#include "game/hud/wyr_game_ui_kit.h"
#include "game/rooms/wyr_inventory.h"
#include "hom/checkpoint/hom_teleport_hint.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/rooms/hom_room.h"
#include "hom/stories/hom_story.h"
#include "hom/sys_opt/game_state_services.h"
#include "hom/tables/items/item_data.h"
#include "hom/transitions/hom_item_transition_manager.h"

using namespace wyr_game_ui_kit;

// --- Tips ------------------------------------------------------------------------------

void WyrGameUI::ShowTooltipKey(const std::string& textKey, float duration, int32_t priority)
{
    // The key itself, widened, is the fallback text, so a key without a string shows up on screen
    // as the key. An empty key becomes an empty text, which clears the tooltip.
    ShowTooltip(textKey.empty() ? std::u16string() : lang::StrMan::Instance().GetString(textKey, util::Utf8ToWide(textKey)),
                duration, priority);
}

void WyrGameUI::ShowTooltip(const std::u16string& text, float duration, int32_t priority)
{
    // A refused call changes nothing: the text, priority and clock of the tooltip already up stay
    // as they are.
    if (tooltip_.Refuses(priority))
        return;
    tooltip_.text = text;
    tooltip_.priority = priority;
    // Both times start at -1, the idle state. An empty text leaves them there, so clearing and
    // showing share this one path.
    tooltip_.duration = tooltip_.elapsed = -1.0f;
    if (!text.empty()) {
        tooltip_.duration = duration;
        tooltip_.elapsed = 0.0f;
        if (tooltipText_)
            tooltipText_->SetTextW(text);
    } else if (tooltipText_) {
        tooltipText_->SetText("");
    }
}

bool WyrGameUI::ShowGlobalHint(const std::string& textKey)
{
    if (!tooltipText_)
        return false;
    ShowTooltipKey(textKey, WyrTunables::GetGlobalHintTime(), kGlobalHintPriority);
    return true;
}

void WyrGameUI::UpdateTooltip(float dt)
{
    if (!tooltip_.text.empty()) {
        // A tooltip shown with a zero or negative duration isn't timed: its clock stays at 0 and
        // its text stays until another call replaces it.
        if (tooltip_.duration > 0.0f) {
            tooltip_.elapsed += dt;
            if (tooltip_.IsOver())
                ShowTooltip(u"", -1.0f, -1);
        }
    }
    tooltip_.Fade(dt);
    // Faded out, the tooltip's panel leaves the room its clicks.
    if (tooltipPanel_) {
        tooltipPanel_->SetColorRGBA(1.0f, 1.0f, 1.0f, tooltip_.alpha);
        tooltipPanel_->SetVisible(tooltip_.alpha > 0.0f);
    }
}

// Empties the tip and forgets both possible owners, so the next hover over the same item or button
// builds its tip anew. The alpha is left alone; the fade in UpdateHoverTips brings the panel down.
void WyrGameUI::ClearInventoryTip()
{
    invTip_.text.clear();
    invTip_.priority = -1;
    invTip_.duration = invTip_.elapsed = -1.0f;
    tipItem_ = nullptr;
    tipWidget_ = nullptr;
    tipKey_.clear();
    if (tipText_)
        tipText_->SetText("");
}

void WyrGameUI::ShowInventoryTip(const hom::ItemInfo* info)
{
    if (!info) {
        // The pointer leaving an item takes down an item's tip but not one that a button has put
        // up; ShowWidgetTip keeps the same rule the other way round.
        if (!tipWidget_)
            ClearInventoryTip();
        return;
    }
    if (info == tipItem_) {
        // Still on the same item: restarting the clock keeps the tip up without measuring and
        // placing it again.
        invTip_.elapsed = 0.0f;
        return;
    }
    // An item without a description leaves the tip before it to run out its time.
    if (info->description.empty())
        return;
    // The widget owner is dropped before the item is set, so that tipItem_ and tipWidget_ are not
    // both set; the two null checks depend on that.
    tipWidget_ = nullptr;
    tipKey_.clear();
    tipItem_ = info;
    math::Vec2 slot;
    const bool inSlot = hom::HOMInventory::HasCurrent() &&
                        hom::HOMInventory::Current().GetSlotPosForItem(slot, info, true, nullptr);
    // Without a slot position the centre is null, and ShowTipText then leaves the panel where it
    // stands.
    ShowTipText(lang::StrMan::Instance().GetString(info->description, util::Utf8ToWide(info->description)),
                inSlot ? &slot.x : nullptr, nullptr);
}

void WyrGameUI::ShowWidgetTip(ui::UIWidget* widget, const std::string& textKey)
{
    if (!widget || textKey.empty()) {
        if (!tipItem_)
            ClearInventoryTip();
        return;
    }
    // The key counts as well as the widget, because the inventory toggle changes its tip while the
    // pointer rests on it.
    if (widget == tipWidget_ && util::EqualsNoCase(textKey, tipKey_)) {
        invTip_.elapsed = 0.0f;
        return;
    }
    tipItem_ = nullptr;
    tipWidget_ = widget;
    tipKey_ = textKey;
    const float centre = widget->GetPos().x + widget->GetSize().x * 0.5f;
    ShowTipText(lang::StrMan::Instance().GetString(textKey, util::Utf8ToWide(textKey)), &centre, widget);
}

// Sets the text and its clock, fits the panel round the text and places it. The tip is centred on
// centreX in the tip row, or beside the button when one is given that stands too high for that.
// Positions are fractions of the screen: centre 0.5 and a tip 0.2 wide give a left edge of 0.4.
void WyrGameUI::ShowTipText(const std::u16string& text, const float* centreX, const ui::UIWidget* button)
{
    constexpr float kGap = 0.005f;
    invTip_.text = text;
    invTip_.elapsed = 0.0f;
    // The tip outlasts the hover by this much, since each hovered frame sets the clock back to 0.
    invTip_.duration = 1.0f;
    if (!tipText_ || !tipPanel_)
        return;
    // Measured in the layout's width, not in the last tip's fitted one,
    // where a longer text would wrap out of sight.
    tipText_->SetSize(tipTextSize_);
    tipText_->SetTextW(text);
    tipText_->FitToText(false);
    // The panel takes the fitted text's size and the text moves to the panel's origin, so the two
    // cover the same area. This comes before the placing below, which reads the panel's new size.
    tipPanel_->SetSize(tipText_->GetSize());
    tipText_->SetLocalPos({0.0f, 0.0f});
    if (!centreX)
        return;
    const math::Vec2 extent = tipPanel_->GetSize();
    math::Vec2 at(*centreX - extent.x * 0.5f, tipRowY_);
    // The test compares the button's top with the bottom of a tip in the row. With the row at 0.8
    // and a tip 0.04 high, a button at 0.9 gets its tip in the row, one at 0.1 gets it beside
    // itself.
    if (button && button->GetPos().y < tipRowY_ + extent.y) {
        // A button up the screen's edge, at the tip's height or above: its
        // tip beside it, not over it or far below at the bar.
        const math::Vec2 place = button->GetPos(), size = button->GetSize();
        // The tip goes towards the middle of the screen. A button at 0.92, 0.06 wide, has its
        // centre at 0.95, so a tip 0.2 wide starts at 0.92 - 0.2 - 0.005 = 0.715; the same button
        // at 0.02 has its tip start at 0.085.
        at.x = *centreX > 0.5f ? place.x - extent.x - kGap : place.x + size.x + kGap;
        at.y = place.y + (size.y - extent.y) * 0.5f;
    }
    // Keeps the tip within the screen's width: a left edge of 0.85 with a width of 0.2 moves to
    // 0.8. The inner max holds the upper bound at 0 for a tip wider than the screen, as std::clamp
    // needs bounds in order.
    at.x = std::clamp(at.x, 0.0f, std::max(0.0f, 1.0f - extent.x));
    tipPanel_->SetScreenPos(at);
}

// The hover test runs before the clock, so a hovered button's tip is set back to 0 each frame and
// then gains one dt. With no button hovered nothing is cleared here; the tip runs out by itself.
// The first match in the chain wins.
void WyrGameUI::UpdateHoverTips(float dt)
{
    const math::Vec2 mouse = ui::UIManager::Get().mousePos;
    auto over = [&mouse](ui::UIWidget* widget) {
        return widget && widget->IsVisibleInTree() && widget->ContainsPoint(mouse);
    };
    if (over(mapBtn_)) {
        ShowWidgetTip(mapBtn_, kMapTip);
    } else if (over(locketBtn_)) {
        ShowWidgetTip(locketBtn_, kLocketTip);
    } else if (over(toggleInv_) && hom::HOMInventory::HasCurrent()) {
        const auto* inventory = dynamic_cast<const WyrInventory*>(&hom::HOMInventory::Current());
        // An inventory of another class fails the cast and gets the plain inventory tip.
        ShowWidgetTip(toggleInv_, inventory && inventory->showingOtherGroup ? kStoryBitsTip : kInventoryTip);
    } else {
        // The buttons that show only a letter name themselves too.
        const std::pair<ui::UIWidget*, const char*> named[] = {{menuBtn_, kMenuTip},
                                                               {journalBtn_, kJournalTip},
                                                               {goalsBtn_, kGoalsTip},
                                                               {guideBtn_, kGuideTip},
                                                               {helpBtn_, kHelpTip}};
        for (const auto& [button, key] : named)
            if (over(button)) {
                ShowWidgetTip(button, key);
                break;
            }
    }
    if (!invTip_.text.empty() && invTip_.duration > 0.0f) {
        invTip_.elapsed += dt;
        if (invTip_.IsOver())
            ClearInventoryTip();
    }
    invTip_.Fade(dt);
    // Faded out, a tip's panel leaves the room its clicks.
    if (tipPanel_) {
        tipPanel_->SetColorRGBA(1.0f, 1.0f, 1.0f, invTip_.alpha);
        tipPanel_->SetVisible(invTip_.alpha > 0.0f);
    }
}

// --- Instructions and NPC hint ----------------------------------------------------------

void WyrGameUI::ShowInstructionsButton(bool show)
{
    if (!instructionsBtn_)
        return;
    instructionsBtn_->SetVisible(show);
    if (show) {
        if (Var(kHelpTutorialVar) == 0 && TutorialsOn()) {
            helpTutorialPending = true;
            retry_.Restart();
        }
    } else {
        // The panel goes with its button, so no instructions stay open for a puzzle that has been
        // left.
        HidePanel(kInstructionsPanel);
    }
}

void WyrGameUI::ShowInstructions(const std::u16string& text)
{
    if (instructionsText_)
        instructionsText_->SetTextW(text);
    ShowPanel(kInstructionsPanel);
    helpCounter_.Restart();
}

void WyrGameUI::ShowInstructionsKey(const std::string& key)
{
    ShowInstructions(lang::StrMan::Instance().GetString(key, util::Utf8ToWide(key)));
}

void WyrGameUI::OnInstructionsClick(ui::UIWidget* widget)
{
    // A click that reaches this handler ends the running help tutorial, whichever widget it came
    // from, before the click itself is dealt with.
    if (helpTutorialActive) {
        if (hom::HOMGameState* state = hom::HOMGameState::GetActive(); state && state->currentRoom)
            state->currentRoom->StopActionsNamed("hint_widget");
        helpTutorialActive = false;
    }
    if (widget && widget == instructionsText_) {
        HidePanel(kInstructionsPanel);
        return;
    }
    if (!widget || widget != instructionsBtn_)
        return;
    // A panel still sliding counts as open, so a second click during the slide sends it back
    // instead of loading the text again.
    if (panels_[kInstructionsPanel].state != HudPanel::kHidden) {
        HidePanel(kInstructionsPanel);
        return;
    }
    const hom::HOMMinigameEventHub& hub = hom::HOMMinigameEventHub::Get();
    hom::HOMMinigameBase* minigame = hub.Top();
    // A close-up on top has the puzzle below it explained instead. One level is skipped, no more.
    if (minigame && IsCloseUp(minigame))
        minigame = hub.Below(minigame);
    if (!minigame || !minigame->data || !minigame->IsIdle() || !instructionsText_)
        return;
    const std::string key = minigame->GetName() + "_help";
    // Here the fallback is empty rather than the key, so that a missing text can be told apart: a
    // minigame named "lock" looks for "lock_help" and, without it, shows the general no-help text.
    const std::u16string text = lang::StrMan::Instance().GetString(key, u"");
    if (!text.empty())
        ShowInstructions(text);
    else
        ShowInstructionsKey(kNoHelpText);
}

void WyrGameUI::ShowNpcHint(const std::string& text, const std::string& portraitImage)
{
    if (npcText_)
        npcText_->SetText(text);
    // An empty image name keeps the portrait from the hint before.
    if (npcPortrait_ && !portraitImage.empty())
        npcPortrait_->SetImage(0, portraitImage);
    ShowPanel(kNpcHintPanel);
    npcCounter_.Restart();
}

void WyrGameUI::OnNpcHintClick() { HidePanel(kNpcHintPanel); }

void WyrGameUI::PlayVoiceLine()
{
    if (!npcText_ || !audio::AudioManager::Exists())
        return;
    // A voice file of the line streams, and so pauses with the display; a
    // sound event of that name plays as it is.
    const std::string line = "vo_" + npcText_->GetText();
    const audio::AudioManager& layer = audio::AudioManager::Get();
    if (!layer.HasVoice(line) && !layer.HasSound(line))
        return;
    if (!voice_)
        voice_ = std::make_unique<audio::VOHelper>();
    voice_->Stop();
    // A line that fails to start leaves no helper behind; the next call makes a new one.
    if (!voice_->Play(line))
        voice_.reset();
}

void WyrGameUI::DropVoiceLine() { voice_.reset(); }
