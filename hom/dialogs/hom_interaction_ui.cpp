/*
 * Runs an interactive scene as a small state machine driven from Tick. A click on an option
 * widget, elsewhere on the screen or on a room item leads to Choose, which records the choice; a
 * later Tick, once the panel has stopped moving, hands it to Advance, which runs the option's
 * action and then shows the next scene or asks for the overlay to be closed. SetScene has to
 * succeed before Open, because Open does nothing without a scene. Open instances sit in one shared
 * list, from which the static item and navigation checks are answered.
 */
#include "hom/dialogs/hom_interaction_ui.h"

#include <algorithm>

#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_movie.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/actions/hom_action_complexlogic.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/video/hom_item_video.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/sys_opt/factory_policy.h"
#include "hom/tables/items/interactive_data.h"
#include "hom/tables/items/prerequisite_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "interaction";
constexpr HOMItemRegistry::Channel kRemovals[] = {HOMItemRegistry::kRemoved, HOMItemRegistry::kDestroyed};
constexpr int32_t kDefaultVoiceLevels = 2;

void BadData(const std::string& message) { LOG_MSG(util::MSG_BADDATA, kLog) << message; }

// The list holds plain pointers and owns nothing. An instance has to leave it before it is
// destroyed, or AllowsItem and BlocksNavigation would read a dead object.
std::vector<HOMInteractionUI*>& OpenInteractions()
{
    static std::vector<HOMInteractionUI*> open;
    return open;
}

bool Lists(const std::vector<std::string>& names, const std::string& name)
{
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return util::EqualsNoCase(n, name); });
}

// The item has the option's item name, or belongs to a group of that name.
bool Answers(const HOMItem* item, const std::string& optionItem)
{
    return item && (util::EqualsNoCase(item->name, optionItem) || item->IsNamed(optionItem, false));
}

} // namespace

// The subscriptions hand over this as a raw pointer, so the destructor has to undo each of them.
HOMInteractionUI::HOMInteractionUI(HOMRoom* owner) : HOMOverlay(kName, nullptr), room(owner)
{
    type = kInteraction;
    HOMRoomCache::Get().Event(HOMRoomCache::kReleased).Subscribe(this, &OnRoomReleased, nullptr);
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    registry.Event(HOMItemRegistry::kReleased).Subscribe(this, &OnItemClicked, nullptr);
    for (HOMItemRegistry::Channel channel : kRemovals)
        registry.Event(channel).Subscribe(this, &OnItemRemoved, nullptr);
}

HOMInteractionUI::~HOMInteractionUI()
{
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    registry.Event(HOMItemRegistry::kReleased).Unsubscribe(this);
    for (HOMItemRegistry::Channel channel : kRemovals)
        registry.Event(channel).Unsubscribe(this);
    HOMRoomCache::Get().Event(HOMRoomCache::kReleased).Unsubscribe(this);
    // Close delists as well; this covers an instance that is deleted without having been closed.
    // Delisting twice does no harm.
    Delist();
}

void HOMInteractionUI::Enlist()
{
    std::vector<HOMInteractionUI*>& open = OpenInteractions();
    if (std::find(open.begin(), open.end(), this) == open.end())
        open.push_back(this);
}

void HOMInteractionUI::Delist()
{
    std::vector<HOMInteractionUI*>& open = OpenInteractions();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

// The item has to pass every open interaction that has a scene; one refusal is enough. The black
// list wins over the white list, and an empty white list restricts nothing. With a white list of
// "key" alone, "lamp" is refused; with both lists empty and clickThru set, both pass.
bool HOMInteractionUI::AllowsItem(const HOMItem* item)
{
    if (!item)
        return true;
    for (const HOMInteractionUI* open : OpenInteractions()) {
        const InteractiveSceneInfo* shown = open->scene;
        if (!shown)
            continue;
        if (!shown->clickThru || Lists(shown->blackList, item->name) ||
            (!shown->whiteList.empty() && !Lists(shown->whiteList, item->name)))
            return false;
    }
    return true;
}

bool HOMInteractionUI::BlocksNavigation()
{
    const std::vector<HOMInteractionUI*>& open = OpenInteractions();
    return std::any_of(open.begin(), open.end(),
                       [](const HOMInteractionUI* ui) { return ui->scene && ui->scene->blockNavigation; });
}

void HOMInteractionUI::OnRoomReleased(HOMRoom* released, void* self, void*)
{
    auto* ui = static_cast<HOMInteractionUI*>(self);
    if (!released || released != ui->room || ui->closed)
        return;
    ui->CloseNow();
    // Dropped after CloseNow, since the abort actions in Close run through the room and are
    // skipped when it is null.
    ui->room = nullptr;
}

void HOMInteractionUI::OnItemClicked(HOMItem* item, void* self, void*)
{
    auto* ui = static_cast<HOMInteractionUI*>(self);
    if (!item || !ui->scene || ui->closed)
        return;
    // The search covers the scene's options and not the slots, so a hidden option can still be
    // chosen by using its item.
    for (const InteractiveSceneOption& option : ui->scene->options) {
        if (option.optionItem.empty() || !Answers(item, option.optionItem))
            continue;
        // Recorded before Choose, because IsOptionUsable then compares records and no longer asks
        // whether the item is visible, active or allowed.
        ui->usedRecord = item->info;
        ui->Choose(&option, kItemUsed, item);
        return;
    }
}

void HOMInteractionUI::OnItemRemoved(HOMItem* item, void* self, void*)
{
    auto* ui = static_cast<HOMInteractionUI*>(self);
    // StopVoice calls into voiceVideo, so the pointer must not outlive the item.
    if (item && static_cast<HOMItem*>(ui->voiceVideo) == item)
        ui->voiceVideo = nullptr;
}

bool HOMInteractionUI::SetScene(const std::string& sceneName)
{
    scene = InteractiveSceneData::Get().Find(sceneName);
    if (scene)
        return true;
    BadData("Could not initialize interaction: " + sceneName);
    closed = true;
    return false;
}

bool HOMInteractionUI::PanelAnimates() const { return panel && panel->HasMoversInTree(); }

bool HOMInteractionUI::IsBusy() { return choiceMade || PanelAnimates(); }

void HOMInteractionUI::StopVoice()
{
    voice.Stop();
    if (voiceVideo) {
        voiceVideo->SetVoice("", "", 0);
        voiceVideo = nullptr;
    }
}

void HOMInteractionUI::SetWidgetContent(ui::UIWidget* widget, const std::string& text, int32_t mode)
{
    // A panel may lack the title, description or picture widget; what it lacks is skipped.
    if (!widget)
        return;
    if (mode != kPicture) {
        widget->SetText(text);
        return;
    }
    if (widget->GetKind() == ui::UIMovieWidget::kKind)
        static_cast<ui::UIMovieWidget*>(widget)->SetClip(text);
    else
        widget->SetImage(0, text);
}

void HOMInteractionUI::LoadPanel(const std::string& panelName)
{
    // Scenes that share a panel keep its slots and callbacks from one scene to the next.
    if (panel && util::EqualsNoCase(panel->GetName(), panelName))
        return;
    if (panel) {
        // The old panel's callbacks still point at this object, so they are taken off before the
        // slots are forgotten.
        HookWidgets(false, true);
        panel->Hide();
    }
    plainPanel = false;
    slots.clear();
    closeButton = nullptr;
    ui::UIManager& interface = ui::UIManager::Get();
    panel = interface.FindPanel(panelName);
    if (!panel)
        panel = interface.LoadPanel("ui/" + panelName + ".ui");
    if (!panel)
        return;
    // Slots are numbered from 1 and the first gap ends the search: a panel with option_1_text,
    // option_2_text and option_4_text gives two slots.
    for (int32_t n = 1;; ++n) {
        ui::UIWidget* widget = panel->FindChildFormat("option_%d_text", n);
        if (!widget)
            break;
        slots.push_back({widget, nullptr});
    }
    closeButton = panel->FindChild("btn_close");
    HookWidgets(true, false);
    // Choose hides a panel of exactly this kind as soon as a choice is made; other kinds stay up
    // until the next scene or Close.
    plainPanel = panel->GetKind() == ui::UIPanelWidget::kKind;
}

// Switching off passes null for both the target and the handler, so a panel that outlives this
// overlay cannot call back into it.
void HOMInteractionUI::HookWidgets(bool on, bool clearOptions)
{
    for (OptionSlot& slot : slots) {
        slot.widget->SetEventCallback(ui::kEventLmbRelease, on ? this : nullptr, on ? &OnSlotRelease : nullptr);
        if (clearOptions)
            slot.option = nullptr;
    }
    if (closeButton)
        closeButton->SetEventCallback(ui::kEventLmbRelease, on ? this : nullptr, on ? &OnCloseRelease : nullptr);
}

void HOMInteractionUI::OnSlotRelease(void* self, int32_t, ui::UIWidget* widget)
{
    auto* ui = static_cast<HOMInteractionUI*>(self);
    if (ui->IsBusy())
        return;
    for (const OptionSlot& slot : ui->slots)
        // A slot that shows no option offers nothing to choose.
        if (slot.widget == widget && slot.option) {
            ui->Choose(slot.option, kPanelClick, nullptr);
            return;
        }
}

// The close button names no option, so Choose falls back to the first slot's, just as for a click
// beside the options.
void HOMInteractionUI::OnCloseRelease(void* self, int32_t, ui::UIWidget*)
{
    auto* ui = static_cast<HOMInteractionUI*>(self);
    if (!ui->IsBusy())
        ui->Choose(nullptr, kPanelClick, nullptr);
}

// Used for the first scene and for each following one. False means there was no scene, panel or
// option widget to show; the scene's actions have not run then, and its abort action has not been
// collected.
bool HOMInteractionUI::ShowScene()
{
    StopVoice();
    if (!scene)
        return false;
    if (!scene->panel.empty())
        LoadPanel(scene->panel);
    if (!panel || slots.empty()) {
        BadData("No valid UI or no option widgets to setup interaction: " + scene->name);
        return false;
    }
    SetWidgetContent(panel->FindChild("title_text"), scene->title, kTitle);
    SetWidgetContent(panel->FindChild("description_text"), scene->text, kDescription);
    SetWidgetContent(panel->FindChild("interact_image"), scene->image, kPicture);

    const std::vector<InteractiveSceneOption>& options = scene->options;
    size_t next = 0;
    for (OptionSlot& slot : slots) {
        slot.option = nullptr;
        // next moves on across the slots, so skipped options leave no gap. With options A
        // (hidden), B, C (condition fails) and D on three slots, the slots get B, D and nothing.
        // Options beyond the last slot are not shown.
        while (next < options.size() && !slot.option) {
            const InteractiveSceneOption& option = options[next++];
            if (option.hiddenOption ||
                (!option.condition.empty() && !HOMActionComplexLogic::Evaluate(option.condition, room)))
                continue;
            // Points into the scene's own option list; nothing is copied.
            slot.option = &option;
        }
        SetWidgetContent(slot.widget, slot.option ? slot.option->option : std::string(), kOptionText);
        // A slot left without an option shows no empty button.
        slot.widget->SetVisible(slot.option != nullptr);
        if (!slot.option || slot.option->optionItem.empty())
            continue;
        // These checks only report mistakes in the data. The option stays on its slot, and Choose
        // decides later whether it needs the item.
        const std::string& itemName = slot.option->optionItem;
        if (!room || !room->FindItem(itemName, false, nullptr))
            BadData("Item not found in room: " + itemName);
        else if (!scene->whiteList.empty() && !Lists(scene->whiteList, itemName))
            BadData("OptionItem was not whitelisted: " + itemName);
        else if (Lists(scene->blackList, itemName))
            BadData("OptionItem is blacklisted: " + itemName);
    }

    // Without a target the action is one of the room's; with a target it is run on that item.
    if (!scene->targetAction.empty() && room) {
        if (scene->target.empty())
            room->RunNamedActions(scene->targetAction, nullptr);
        else if (HOMItem* target = room->FindItem(scene->target, false, nullptr))
            target->RunAction(scene->targetAction);
        else
            BadData("Unable to find in room: " + scene->target);
    }
    // Collected once per name, ignoring case, so a scene shown again does not run its abort action
    // twice. Close walks the list backwards.
    if (!scene->abortAction.empty() && !Lists(abortActions, scene->abortAction))
        abortActions.push_back(scene->abortAction);
    StartVoice();
    ui::UIManager::Get().BringToFront(panel);
    panel->Show();
    return true;
}

void HOMInteractionUI::StartVoice()
{
    if (!scene || scene->voice.empty())
        return;
    // The sound starts before the item is looked up, so bad lip-sync data costs the moving mouth
    // but not the voice.
    voice.Play(scene->voice);
    const std::string itemName = scene->voiceParams.GetString("item", "");
    if (itemName.empty())
        return;
    HOMItem* item = room ? room->FindItem(itemName, false, nullptr) : nullptr;
    const std::string visual = scene->voiceParams.GetString("vis", "");
    const int32_t levels = scene->voiceParams.GetInt("levels", kDefaultVoiceLevels);
    if (!item)
        BadData("Unable to find voice item in room: " + itemName);
    else if (!util::EqualsNoCase(item->GetKindName(), "video"))
        BadData("Voice target is not a video layer: " + itemName);
    else if (visual.empty())
        BadData("No voice vis specified for voice item: " + itemName);
    else if (levels <= 1)
        BadData("Invalid number of voice levels for voice item: " + itemName);
    else if (auto* video = dynamic_cast<HOMItemVideo*>(item)) {
        voiceVideo = video;
        video->SetVoice(visual, scene->voice, levels);
    }
}

// Without a room no option counts as usable. An option that names no item is otherwise usable at
// once.
bool HOMInteractionUI::IsOptionUsable(const InteractiveSceneOption* option)
{
    if (!room)
        return false;
    if (!option || option->optionItem.empty())
        return true;
    HOMItem* item = room->FindItem(option->optionItem, false, nullptr);
    if (usedRecord)
        return item && item->info == usedRecord;
    return item && item->IsVisible() && item->Active && PrerequisiteData::CheckItem(item, nullptr, false, false) &&
           AllowsItem(item);
}

void HOMInteractionUI::Choose(const InteractiveSceneOption* option, int32_t kind, HOMItem* item)
{
    if (!option && !slots.empty())
        option = slots.front().option;
    if (option && !option->optionItem.empty()) {
        // Say the option names "key". While the key can be used, clicking the option's text does
        // nothing and the player has to use the key itself. When the key is missing or cannot be
        // clicked, the text click is logged and accepted, so the scene does not get stuck.
        if (IsOptionUsable(option)) {
            if (kind != kItemUsed || !Answers(item, option->optionItem))
                return;
        } else {
            BadData("OptionItem is not valid or unclickable, ignoring item: " + option->optionItem);
        }
    }
    // May still be null when the first slot is empty or there are no slots; Advance then ends the
    // interaction.
    chosen = option;
    choiceMade = true;
    // If hiding sets movers going, Tick holds the choice back until they are done.
    if (plainPanel && panel)
        panel->Hide();
}

bool HOMInteractionUI::OnClickAt(const math::Vec2& pos)
{
    if (!panel)
        return false;
    // The click is swallowed while the panel moves, so it reaches neither an option nor the room.
    if (PanelAnimates())
        return true;
    ui::UIWidget* target = panel->IsShown() ? panel->FindWidgetAt(pos, false) : nullptr;
    if (target) {
        // A hit on a slot is only marked as taken here; the choice itself comes from the widget's
        // own callback, OnSlotRelease. Any other widget of the panel counts as the first option.
        const bool isSlot =
            std::any_of(slots.begin(), slots.end(), [&](const OptionSlot& slot) { return slot.widget == target; });
        if (!isSlot)
            Choose(nullptr, kPanelClick, nullptr);
        return true;
    }
    // A scene with clickThru lets the click pass to what lies below; otherwise a click outside the
    // panel also takes the first option.
    if (!scene || scene->clickThru)
        return false;
    Choose(nullptr, kOutsideClick, nullptr);
    return true;
}

bool HOMInteractionUI::OnButtonClick(int32_t, const math::Vec2& pos, int32_t)
{
    return IsBusy() || OnClickAt(pos);
}

bool HOMInteractionUI::OnClick(const math::Vec2& pos, int32_t) { return IsBusy() || OnClickAt(pos); }

bool HOMInteractionUI::OnPanelClick(const math::Vec2& pos, int32_t) { return IsBusy() || OnClickAt(pos); }

std::string HOMInteractionUI::PickNext(const InteractiveSceneOption* option)
{
    for (const auto& [sceneName, condition] : option->next)
        if (condition.empty() || HOMActionComplexLogic::Evaluate(condition, room))
            return sceneName;
    return {};
}

void HOMInteractionUI::Advance(const InteractiveSceneOption* option)
{
    // finished tells Close that the interaction ended by a choice, so the abort actions are
    // skipped.
    if (!option) {
        finished = true;
        closeRequested = true;
        return;
    }
    // Picked before the option's action runs, so the Next conditions see the state as it was when
    // the choice was made and not what the action changes.
    const std::string next = PickNext(option);
    if (!option->action.empty() && room)
        room->RunNamedActions(option->action, nullptr);
    if (next.empty()) {
        finished = true;
        closeRequested = true;
        return;
    }
    scene = InteractiveSceneData::Get().Find(next);
    if (!scene || !ShowScene()) {
        BadData("Could not initialize interaction: " + next);
        // finished stays false here, so Close still runs the abort actions of the scenes shown so
        // far.
        closeRequested = true;
    }
}

void HOMInteractionUI::Tick(float dt)
{
    HOMOverlay::Tick(dt);
    // A tick without time means the game is paused. The voice is switched only when its state
    // differs: dt 0 with a playing voice pauses it, and the next positive dt resumes it.
    if ((dt <= 0.0f) != voice.IsPaused())
        voice.SetPaused(dt <= 0.0f);
    voice.Update();
    if (closed || PanelAnimates() || !choiceMade || !MayAdvance())
        return;
    // Cleared before Advance, since ShowScene may put up a new scene that has to start without a
    // pending choice.
    const InteractiveSceneOption* option = chosen;
    chosen = nullptr;
    choiceMade = false;
    Advance(option);
}

void HOMInteractionUI::Open(const std::string&, const std::string&)
{
    chosen = nullptr;
    choiceMade = false;
    if (!scene)
        return;
    if (!ShowScene()) {
        // LoadPanel may already have hooked the widgets; they must not keep pointing at an overlay
        // that never opened.
        if (panel)
            HookWidgets(false, true);
        closed = true;
        return;
    }
    Enlist();
    HOMOverlay::Open("", "");
}

void HOMInteractionUI::Close(const std::string&)
{
    // Cleared first, so that item clicks arriving while the rest is taken down are ignored by
    // OnItemClicked.
    scene = nullptr;
    chosen = nullptr;
    choiceMade = false;
    if (panel) {
        HookWidgets(false, true);
        panel->Hide();
    }
    slots.clear();
    closeButton = nullptr;
    StopVoice();
    Delist();
    // Runs after Delist, so this interaction no longer blocks items or navigation while the abort
    // actions run.
    if (!finished && room)
        for (auto list = abortActions.rbegin(); list != abortActions.rend(); ++list)
            room->RunNamedActions(*list, nullptr);
    // Together with the emptied list this keeps a second Close from running the abort actions
    // again.
    finished = true;
    abortActions.clear();
    HOMOverlay::Close("");
}

bool StartInteractionPanel(HOMRoom* room, const std::string& sceneName)
{
    HOMFactoryPolicy* policy = HOMFactoryPolicy::Get();
    HOMInteractionUI* interaction = policy ? policy->CreateInteractionUI(room) : nullptr;
    if (!interaction)
        return false;
    if (!interaction->SetScene(sceneName)) {
        // Not yet pushed, so it still belongs to this function; the destructor takes its
        // subscriptions back.
        delete interaction;
        return false;
    }
    HOMPopupManager::Get().PushOverlay(interaction, true, "", "", "");
    return true;
}

} // namespace hom
