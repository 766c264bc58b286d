/*
 * Runs a dialog as a chain of scenes. BindPanel gathers the widgets and records their layout, then
 * ShowScene lays each scene over that recorded layout: it matches the characters on stage to the
 * new places, sets text and options, and starts or defers the voice line. Update moves the
 * characters and, once none of them moves, removes those that are gone, starts a deferred line,
 * shows a pending scene or advances by itself. Clicks and auto-advance both end in SelectOption,
 * which runs the option's actions and then shows the next scene or calls ExitAll. Ending takes
 * time: the current scene is cleared only after the last character has left.
 */
#include "engine/cutscene/dialogs/dialog.h"

#include <algorithm>
#include <climits>

#include "engine/cutscene/actors/cutscene_biped.h"
#include "engine/cutscene/actors/cutscene_character.h"
#include "engine/cutscene/dialogs/dialog_char_anim_data.h"
#include "engine/cutscene/dialogs/dialog_panel_anim.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/util/value_parsers.h"

namespace cutscene {

namespace {

constexpr const char* kSource = "dialog";
constexpr const char* kCloseOption = "CLOSE";
constexpr const char* kEndAction = "_end";
constexpr const char* kTalkSuffix = "_talk";

const DialogData& Settings() { return DialogSceneData::Get().GetData(); }

// The options a dialog looks at: the setting, held to what it has room for.
int32_t OptionCount() { return std::clamp(Settings().OptionC, 0, kDialogOptions); }

bool SameText(const std::string& a, const std::string& b) { return util::EqualsNoCase(a, b); }

void SetShown(ui::UIWidget* widget, bool shown)
{
    if (!widget)
        return;
    if (shown)
        widget->Show();
    else
        widget->Hide();
}

// The widget's own text emptied, when there is a widget.
void EmptyText(ui::UIWidget* widget)
{
    if (widget)
        widget->SetText("");
}

// The callbacks carry the dialog as a raw pointer, so ClearEventCallbacks has to run before the
// dialog is destroyed; Detach does this from the destructor.
void OnOptionEvent(void* dialog, int32_t, ui::UIWidget* widget) { static_cast<Dialog*>(dialog)->OnOptionClicked(widget); }
void OnPanelEvent(void* dialog, int32_t, ui::UIWidget*) { static_cast<Dialog*>(dialog)->OnPanelClicked(); }

} // namespace

// --- The helper widget ----------------------------------------------------------------

DialogHelperWidget::DialogHelperWidget() : ui::UIWidget(nullptr, kName)
{
    Init(kName, math::Vec2(0.0f, 0.0f), math::Vec2(0.0f, 0.0f));
}

DialogHelperWidget::~DialogHelperWidget()
{
    // The link runs both ways. The dialog is told only if it still points at this helper, as it
    // may have been bound to another one since.
    if (dialog && dialog->helper == this)
        dialog->helper = nullptr;
}

void DialogHelperWidget::PostRender()
{
    // Drawing is forced because RenderCharacters does nothing unforced while a helper exists,
    // which keeps the host from drawing the characters a second time.
    if (dialog)
        dialog->RenderCharacters(renderOffset, renderScale, true);
}

// --- Character slots ------------------------------------------------------------------

void Dialog::CharacterSlot::Setup(const DialogScene* newScene, int32_t newIndex)
{
    index = newIndex;
    scene = newScene;
    gone = false;
    name = newScene->slotNames[newIndex];
    priority = newScene->priorities[newIndex];
    const std::string& wantedType = newScene->types[newIndex];
    // The actor is rebuilt, and its data loaded, only when the type changes. ShowScene hands a
    // slot only a scene place with the same name, so a kept actor already stands for the right
    // character.
    if (!actor || !SameText(type, wantedType)) {
        type = wantedType;
        if (SameText(type, "biped"))
            actor = std::make_unique<CutsceneBiped>(nullptr);
        else
            actor = std::make_unique<CutsceneCharacter>(nullptr);
        actor->Load(name);
    }
    actor->SetAnimation(newScene->animations[newIndex]);
    actor->Talk(false);
    // Measures the actor for the animations that place it.
    actor->Update(0.0f);
}

void Dialog::CharacterSlot::SetTalking(bool on, const std::string& suffix)
{
    if (!scene || !actor || index < 0)
        return;
    // Only a change of state touches the actor, so repeated calls do not set the animation again.
    // For an actor that cannot talk, "idle" with the suffix "_talk" plays "idle_talk", and
    // switching off returns it to "idle".
    if (on && !talking) {
        if (!actor->CanTalk())
            actor->SetAnimation(scene->animations[index] + suffix);
        actor->Talk(true);
    } else if (!on && talking) {
        if (!actor->CanTalk())
            actor->SetAnimation(scene->animations[index]);
        actor->Talk(false);
    }
    talking = on;
}

void Dialog::CharacterSlot::Animate(const std::string& kind)
{
    // The factory may give nothing for the kind, which leaves the slot without an animation.
    // ShowScene and ExitAll test for that after asking for a leave animation.
    animation.reset(DialogAnimFactory::Get().Create(kind, this));
    if (animation)
        animation->Start();
}

// --- Construction ---------------------------------------------------------------------

Dialog::Dialog() { BindPanel(); }

Dialog::~Dialog()
{
    // The order matters: Detach first cuts the callbacks and hides the panel, and only then do the
    // recorded widgets get their layout back, so the change happens on a hidden panel.
    Detach();
    ApplyRestoreInfo();
    panelAnim.reset();
    DropTextCtrl();
}

void Dialog::BindPanel()
{
    const DialogData& settings = Settings();
    ui::UIManager& manager = ui::UIManager::Get();
    // Binding can be repeated. The old panel's callbacks must go before its pointers are cleared,
    // since nothing else here could find those widgets afterwards.
    ClearEventCallbacks();
    panel = textBubble = bubbleText = optionBubble = title = nullptr;
    std::fill(std::begin(optionWidgets), std::end(optionWidgets), nullptr);
    std::fill(std::begin(optionTexts), std::end(optionTexts), nullptr);
    // A newer dialog may have taken over the same helper; its link must then stay as it is.
    if (auto* old = static_cast<DialogHelperWidget*>(helper); old && old->dialog == this)
        old->dialog = nullptr;
    helper = nullptr;

    // A panel the manager already has is reused; otherwise it is loaded by name, so "talk" is read
    // from "ui/talk.ui".
    if (!settings.Panel.empty()) {
        panel = manager.FindPanel(settings.Panel);
        if (!panel)
            panel = manager.LoadPanel("ui/" + settings.Panel + ".ui");
    }
    // Without a panel the widget pointers stay null and the dialog can still run its scenes, which
    // is why the later code tests the widgets before using them.
    if (!panel)
        return;
    refs_.Watch(&panel);
    if (settings.ClickAnywhere)
        panel->SetEventCallback(ui::kEventLmbRelease, this, &OnPanelEvent);
    else
        panel->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);

    if (!settings.TextBubble.empty())
        textBubble = panel->FindChild(settings.TextBubble);
    if (textBubble) {
        EmptyText(textBubble);
        bubbleText = textBubble->FindChild(settings.TextBubble + "_text");
        // A bubble that comes back as its own text child counts as having none, so ResizeBubble
        // fits the bubble itself and does not treat it as two widgets.
        if (bubbleText == textBubble)
            bubbleText = nullptr;
        EmptyText(bubbleText);
    }
    if (!settings.TextTitle.empty())
        title = panel->FindChild(settings.TextTitle);
    EmptyText(title);
    // With no option bubble named, the text bubble doubles as one. ResizeBubble compares the two
    // pointers to decide whether the options move one by one.
    optionBubble = settings.OptionBubble.empty() ? textBubble : panel->FindChild(settings.OptionBubble);

    for (int32_t n = 0; n < kDialogOptions; ++n) {
        ui::UIWidget* option = panel->FindChild(settings.OptionWidget + std::to_string(n + 1));
        // Option widgets are numbered from 1 and the search ends at the first gap: with "opt1" and
        // "opt3" only "opt1" is bound.
        if (!option || option == panel)
            break;
        optionWidgets[n] = option;
        std::vector<ui::UIWidget*> children;
        option->GetChildren(children, false);
        if (children.empty()) {
            EmptyText(option);
        } else {
            // The first child carries the option's label. An option without children keeps a null
            // entry here.
            optionTexts[n] = children.front();
            EmptyText(optionTexts[n]);
        }
    }

    if (!settings.CharacterWidget.empty()) {
        if (ui::UIWidget* stage = panel->FindChild(settings.CharacterWidget)) {
            // A helper left on this widget by an earlier dialog is taken over rather than doubled,
            // so the characters are drawn once.
            auto* found = dynamic_cast<DialogHelperWidget*>(stage->FindChild(DialogHelperWidget::kName));
            if (!found) {
                found = new DialogHelperWidget();
                if (!stage->AddChild(found)) {
                    // A helper the stage did not accept has no owner and must be deleted here; an
                    // accepted one belongs to the widget tree.
                    delete found;
                    found = nullptr;
                }
            }
            if (found) {
                found->dialog = this;
                helper = found;
            }
        }
    }

    for (ui::UIWidget** slot : {&textBubble, &bubbleText, &optionBubble, &helper, &title})
        refs_.Watch(slot);
    for (int32_t n = 0; n < kDialogOptions; ++n) {
        refs_.Watch(&optionWidgets[n]);
        refs_.Watch(&optionTexts[n]);
    }

    panel->Hide();
    manager.BringToFront(panel);
    // Recorded on the first binding only, and before the panel animation gets the widgets, so the
    // records hold the layout from before Init.
    if (restoreSet.Count() == 0)
        RecordRestoreInfo();
    panelAnim.reset(DialogUIAnimFactory::Get().Create(settings.UIAnimation, this));
    panelAnim->Init(panel, textBubble, optionBubble, title);
}

ui::UIWidget* Dialog::GetOptionWidget(int32_t index) const
{
    return index >= 0 && index < kDialogOptions ? optionWidgets[index] : nullptr;
}

void Dialog::ClearEventCallbacks()
{
    if (panel)
        panel->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
    for (ui::UIWidget* option : optionWidgets)
        if (option)
            option->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
}

void Dialog::Detach()
{
    // The callbacks are cleared while the panel pointer is still valid. The characters below are
    // destroyed without a leave animation, and the scene pointers are left alone; restoring the
    // layout is up to the caller.
    ClearEventCallbacks();
    SetShown(panel, false);
    // The helper may serve a newer dialog on the same panel by now.
    if (auto* stage = static_cast<DialogHelperWidget*>(helper); stage && stage->dialog == this)
        stage->dialog = nullptr;
    characters.clear();
}

// --- Restore records ------------------------------------------------------------------

void Dialog::Record(ui::UIWidget* widget)
{
    // The first record for a name wins. Later calls see a widget that may have been moved or
    // hidden by a scene, and recording it again would make that state the one to return to.
    if (!widget || restoreSet.Has(widget->GetName()))
        return;
    auto* info = new RestoreInfo{widget, widget->GetLocalPos(), widget->GetSize(), widget->IsVisible()};
    if (!restoreSet.Add(widget->GetName(), info)) {
        delete info;
        return;
    }
    // The record is watched as well, so ApplyRestoreInfo finds a null pointer instead of a
    // destroyed widget.
    refs_.Watch(&info->widget);
}

void Dialog::RecordRestoreInfo()
{
    Record(textBubble);
    Record(bubbleText);
    if (optionBubble != textBubble)
        Record(optionBubble);
    for (ui::UIWidget* option : optionWidgets)
        Record(option);
}

void Dialog::ApplyRestoreInfo()
{
    // The records are kept after use, because each new scene starts from them again.
    for (const auto item : restoreSet) {
        const RestoreInfo& info = *item.value;
        if (!info.widget)
            continue;
        info.widget->SetLocalPos(info.localPos);
        info.widget->SetSize(info.size);
        SetShown(info.widget, info.visible);
    }
}

void Dialog::ApplyWidgetVisibility(const DialogSceneWidgetInfo& entry)
{
    ui::UIWidget* widget = panel ? panel->FindChild(entry.name) : nullptr;
    if (!widget)
        return;
    // Recorded before the change, so the next ApplyRestoreInfo undoes what this scene did to the
    // widget.
    Record(widget);
    SetShown(widget, entry.visible);
}

// --- Text control ---------------------------------------------------------------------

void Dialog::DropTextCtrl()
{
    if (!textCtrl)
        return;
    // The control is told while it is still whole and the dialog still holds it; deletion follows
    // at once.
    textCtrl->OnDetach();
    textCtrl.reset();
}

void Dialog::SetTextCtrl(DialogTextCtrl* ctrl)
{
    // The old control goes first, also when the new one is null, which simply returns the dialog
    // to plain texts. During a scene the new control gets that scene's text right away and may
    // report done at once.
    DropTextCtrl();
    textCtrl.reset(ctrl);
    if (!textCtrl || !currentScene)
        return;
    textCtrl->SetText(currentScene->bubbleText);
    if (textCtrl->done)
        DropTextCtrl();
}

// --- Scenes ---------------------------------------------------------------------------

void Dialog::Start(const std::string& sceneName, bool immediate)
{
    const DialogScene* scene = DialogSceneData::Get().FindScene(sceneName);
    if (!scene) {
        LOG_MSG(util::MSG_BADDATA, kSource) << "Unable to start dialog scene " << sceneName << " !!!";
        // With the scene cleared, ExitAll cannot look up the speaker; Update silences a talking
        // character once nobody moves.
        currentScene = pendingScene = nullptr;
        optionMap.clear();
        ExitAll();
        return;
    }
    if (immediate) {
        pendingScene = nullptr;
        ShowScene(scene);
    } else if (currentScene) {
        // Only remembered here: no character is asked to leave. Update shows it when the stage is
        // empty, for example after ExitAll, and a later call replaces it.
        pendingScene = scene;
    } else {
        ShowScene(scene);
    }
}

void Dialog::SortCharacters()
{
    // Characters are drawn in list order, so a higher priority is drawn later. The stable sort
    // keeps equal priorities in their present order instead of letting them swap between scenes.
    std::stable_sort(characters.begin(), characters.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
}

void Dialog::ShowScene(const DialogScene* scene)
{
    const DialogData& settings = Settings();
    DialogCharAnimData& kinds = DialogCharAnimData::Get();
    // The old line and its speaker are stopped before currentScene changes, since SetVoiceTalking
    // finds the speaker through the current scene's voice place.
    voice.Stop();
    if (currentScene && !currentScene->voiceLine.empty())
        SetVoiceTalking(false);
    currentScene = scene;
    paused = false;
    optionMap.clear();

    // Names still waiting for a character; a match clears its entry, so what remains must enter.
    // If A and B stood at places 0 and 1 and the new scene has B and C there, A leaves, B slides
    // from 1 to 0 and C enters at 1.
    std::string wanted[kDialogPlaces];
    for (int32_t i = 0; i < kDialogPlaces; ++i)
        wanted[i] = scene->slotNames[i];
    for (auto it = characters.rbegin(); it != characters.rend(); ++it) {
        CharacterSlot& slot = **it;
        int32_t found = -1;
        for (int32_t i = 0; i < kDialogPlaces && slot.scene; ++i) {
            if (!wanted[i].empty() && SameText(wanted[i], slot.name)) {
                found = i;
                break;
            }
        }
        if (found < 0) {
            slot.Animate(kinds.GetLeave(slot.name, scene->name));
            // A kind that makes no animation would keep the character on
            // stage for ever, and the dialog with it: it is gone at once.
            if (!slot.animation)
                slot.gone = true;
            continue;
        }
        // Setup overwrites the index, so the old place is saved for the comparison. A character
        // that keeps its place gets no slide animation.
        const int32_t previous = slot.index;
        slot.Setup(scene, found);
        if (found != previous)
            slot.Animate(kinds.GetSlide(slot.name, scene->name));
        wanted[found].clear();
    }
    for (int32_t i = 0; i < kDialogPlaces; ++i) {
        if (wanted[i].empty())
            continue;
        auto slot = std::make_unique<CharacterSlot>(this);
        slot->Setup(scene, i);
        slot->Animate(kinds.GetEnter(slot->name, scene->name));
        characters.push_back(std::move(slot));
    }
    SortCharacters();

    // Back to the recorded layout before anything is placed, or the offsets would add up: a bubble
    // recorded at y 100 with an offset of 20 stands at 120 in every such scene, not at 140 in the
    // second.
    ApplyRestoreInfo();
    if (textCtrl) {
        // The control gets the text before the bubble asks for it below, since it may show
        // something other than the scene's raw text.
        textCtrl->SetText(scene->bubbleText);
        if (textCtrl->done)
            DropTextCtrl();
    }
    if (textBubble) {
        textBubble->SetLocalPos(textBubble->GetLocalPos() + scene->bubbleOffset);
        if (panelAnim)
            panelAnim->SetText(textCtrl ? textCtrl->GetText() : scene->bubbleText, bubbleText);
        // Comes after the text is set, because the new height is measured from it.
        if (settings.ResizeBubble)
            ResizeBubble();
    }
    if (title && panelAnim)
        panelAnim->SetTitle(scene->titleText, title);

    PlaceOptions();

    // Counts only entries that stand for an option of the scene. The CLOSE entry maps to 0, and
    // with an optionCount of 0 it is not counted, so a spoken scene without options can still
    // advance by itself.
    int32_t realOptions = 0;
    for (int32_t index : optionMap)
        if (index < scene->optionCount)
            ++realOptions;
    autoAdvanceArmed = settings.AutoAdvance && realOptions < 2 && !scene->voiceLine.empty();
    // Set even for a scene without a line; Update clears it on the first unfrozen frame in which
    // nobody moves.
    delayedVoicePending = settings.DelayedVO;
    if (!settings.DelayedVO && !scene->voiceLine.empty()) {
        voice.Play(scene->voiceLine);
        SetVoiceTalking(true);
    }
    // Applied after the layout was restored and the options placed, so the scene's own settings
    // are not overwritten by those steps.
    for (const auto item : scene->widgetVisibilities)
        ApplyWidgetVisibility(*item.value);
    if (panelAnim)
        panelAnim->OnSceneShown();
}

void Dialog::PlaceOptions()
{
    // Widgets are filled from the first on, and options whose condition fails are passed over so
    // that later ones move up. With three options and the second refused, the first widget gets
    // option 0, the second gets option 2 and the third is hidden; optionMap becomes {0, 2}.
    const int32_t count = OptionCount();
    int32_t cursor = 0;
    for (int32_t j = 0; j < count; ++j) {
        ui::UIWidget* widget = optionWidgets[j];
        if (!widget)
            continue;
        while (cursor < count && !currentScene->optionConditions[cursor].empty() &&
               !CheckCondition(currentScene->optionConditions[cursor]))
            ++cursor;
        if (cursor < count && !currentScene->optionTexts[cursor].empty()) {
            widget->SetEventCallback(ui::kEventLmbRelease, this, &OnOptionEvent);
            if (panelAnim)
                panelAnim->SetOption(widget, true, optionTexts[j], currentScene->optionTexts[cursor]);
            optionMap.push_back(cursor);
        } else if (cursor == 0) {
            // A scene without options offers one that ends the dialog.
            widget->SetEventCallback(ui::kEventLmbRelease, this, &OnOptionEvent);
            if (panelAnim)
                panelAnim->SetOption(widget, true, optionTexts[j], kCloseOption);
            // Entry 0 makes SelectOption read the action text of option 0, which ends the dialog
            // when it is empty.
            optionMap.push_back(0);
        } else {
            widget->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
            if (panelAnim)
                panelAnim->SetOption(widget, false, nullptr, "");
        }
        ++cursor;
    }
}

// --- Conditions and actions -----------------------------------------------------------

bool Dialog::CheckCondition(const std::string& condition)
{
    if (condition.empty())
        return true;
    std::string name, type;
    util::SplitBrackets(condition, name, type, '[', ']');
    // A bracketed condition is settled here: a flag that was never set counts as false, so
    // "met[!flag]" holds at first. Any type other than these two is logged and fails without
    // asking the hook.
    if (!type.empty()) {
        if (SameText(type, "!flag"))
            return !flags.GetFlag(name, false);
        if (SameText(type, "flag"))
            return flags.GetFlag(name, false);
        LOG_MSG(util::MSG_BADDATA, kSource) << "Unrecognized condition type: " << condition;
        return false;
    }
    if (conditionHook)
        return conditionHook(condition, conditionUser);
    LOG_MSG(util::MSG_BADDATA, kSource) << "Unrecognized condition data: " << condition;
    return false;
}

void Dialog::SelectOption(int32_t widgetIndex)
{
    // The index is that of a widget and is turned into a scene option through optionMap. One
    // without an entry ends the dialog, as when an advance meets a scene that offers nothing.
    if (!currentScene || widgetIndex < 0 || widgetIndex >= static_cast<int32_t>(optionMap.size()) ||
        optionMap[widgetIndex] >= kDialogOptions) {
        ExitAll();
        return;
    }
    // A copy: the hook runs outside code while the list is read.
    const std::string actions = currentScene->optionActions[optionMap[widgetIndex]];
    if (actions.empty() || SameText(actions, kEndAction)) {
        ExitAll();
        return;
    }
    const DialogScene* chosen = nullptr;
    // The pieces run from left to right. In "met[flag],gold[flag:5],shop" the first sets the flag
    // met, the second adds 5 to gold, and the last, having no brackets, names the next scene.
    for (const std::string& piece : util::Tokenize(actions, ",", true)) {
        std::string name, part, type, value;
        util::SplitBrackets(piece, name, part, '[', ']');
        if (part.empty()) {
            type = "scene";
        } else {
            const size_t colon = part.find(':');
            type = part.substr(0, colon);
            if (colon != std::string::npos)
                value = part.substr(colon + 1);
        }
        if (SameText(type, "scene")) {
            if (chosen) {
                LOG_MSG(util::MSG_BADDATA, kSource) << "Warning!! Multiple instances of 'scene' parameter "
                                                       "encountered!! Ignoring 2nd and subsequent instances...";
                continue;
            }
            // A scene that is not found leaves this null, so a later scene piece can still be
            // taken.
            chosen = DialogSceneData::Get().FindScene(name);
        } else if (SameText(type, "action")) {
            if (actionHook)
                actionHook(value.empty() ? name : name + "[" + value + "]", actionUser);
        } else if (SameText(type, "flag")) {
            if (name.empty()) {
                LOG_MSG(util::MSG_BADDATA, kSource) << "Incomplete dialog action: " << piece;
                continue;
            }
            if (value.empty()) {
                flags.AddFlag(name);
                continue;
            }
            // A name already held as something other than a number keeps its value; the addition
            // is skipped.
            const num::ParamSet::ParamSetData* held = flags.Find(name);
            if (held && held->type != num::ParamSet::ParamSetData::kNumber)
                continue;
            // Held to the integer range: a count that runs over stays at its end.
            const int64_t sum = static_cast<int64_t>(flags.GetInt(name, 0)) + util::ReadDecimalInt(value);
            flags.AddInt(name, static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)), true);
        } else {
            LOG_MSG(util::MSG_BADDATA, kSource) << "Unrecognized dialog action: " << piece;
        }
    }
    // The switch waits until every piece has run, so flags set after the scene's name in the list
    // already count for the new scene's conditions. Without a scene the present one stays up.
    if (chosen) {
        ShowScene(chosen);
        return;
    }
    LOG_MSG(util::MSG_BADDATA, kSource) << "Warning!! Dialog option '" << actions
                                        << "' did not result in any new scene!!";
}

// --- Frames ---------------------------------------------------------------------------

bool Dialog::PanelBusy() const { return panelAnim && panelAnim->IsBusy(); }

bool Dialog::AnyoneMoving() const
{
    return std::any_of(characters.begin(), characters.end(),
                       [](const auto& slot) { return !slot->gone && slot->animation; });
}

void Dialog::Update(float dt)
{
    // A busy panel animation freezes the characters and holds back voice and advance, but the text
    // control and the panel animation itself stop only for a pause; otherwise a busy panel could
    // never finish.
    const bool frozen = paused || PanelBusy();
    // Taken before the scene can be cleared below, so that Hide is called just on the update that
    // turns the dialog idle.
    const bool wasIdle = IsIdle();
    voice.SetPaused(paused);
    voice.Update();

    const float step = frozen ? 0.0f : dt;
    int32_t moving = 0;
    for (const auto& slot : characters) {
        if (slot->gone || !slot->animation)
            continue;
        slot->animation->Tick(step);
        if (slot->animation->IsDone()) {
            slot->animation->Finish();
            slot->animation.reset();
        } else {
            ++moving;
        }
    }

    bool autoAdvance = false;
    if (moving == 0) {
        const bool hasLine = !voice.GetName().empty();
        // Walks backwards because erasing a slot shifts those behind it, which have been visited
        // already.
        for (int32_t i = static_cast<int32_t>(characters.size()) - 1; i >= 0; --i) {
            CharacterSlot& slot = *characters[i];
            // The voice name is empty when there is no line in progress, which is the sign for the
            // speaker to stop.
            if (slot.talking && (!currentScene || currentScene->voiceLine.empty() || !hasLine))
                slot.SetTalking(false, "");
            if (!slot.gone) {
                if (slot.actor)
                    slot.actor->Update(step);
            } else {
                characters.erase(characters.begin() + i);
            }
        }
        if (characters.empty()) {
            if (pendingScene) {
                // The pending pointer is cleared before the scene is shown, or it would be shown
                // again the next time the stage empties. The rest of the update is skipped for the
                // new scene's first frame.
                const DialogScene* next = pendingScene;
                pendingScene = nullptr;
                ShowScene(next);
                return;
            }
            currentScene = nullptr;
            optionMap.clear();
        } else if (delayedVoicePending && !frozen) {
            // The deferred line starts once everybody stands still and the panel is not busy.
            if (currentScene && !currentScene->voiceLine.empty()) {
                voice.Play(currentScene->voiceLine);
                SetVoiceTalking(true);
            }
            delayedVoicePending = false;
        } else if (autoAdvanceArmed && !delayedVoicePending && !frozen && voice.GetName().empty()) {
            // An empty voice name means the line has ended. The pending test matters, since a line
            // that has not started yet looks the same.
            autoAdvanceArmed = false;
            autoAdvance = true;
        }
    }

    if (textCtrl) {
        const bool changed = textCtrl->Update(paused ? 0.0f : dt);
        if (changed && panelAnim)
            panelAnim->SetText(textCtrl->GetText(), bubbleText);
        if (textCtrl->done)
            DropTextCtrl();
    }

    if (panelAnim) {
        if (IsIdle()) {
            if (!wasIdle)
                panelAnim->Hide();
        } else {
            // Options show only while nobody moves, which agrees with OnOptionClicked ignoring
            // clicks during movement.
            panelAnim->ShowOptions(moving == 0 && !characters.empty());
        }
        panelAnim->Tick(paused ? 0.0f : dt);
    }

    // Left to the end because it may replace the scene, its characters and its text, which the
    // steps above still work on.
    if (autoAdvance)
        SelectOption(0);
}

void Dialog::ExitAll()
{
    DialogCharAnimData& kinds = DialogCharAnimData::Get();
    for (const auto& slot : characters) {
        if (slot->gone)
            continue;
        // Leaving at the end of a dialog has no next scene, so the name passed is empty. The
        // current scene stays set until Update finds the stage empty, and a pending scene is then
        // shown instead of ending.
        slot->Animate(kinds.GetLeave(slot->name, ""));
        if (!slot->animation)
            slot->gone = true;
    }
    voice.Stop();
    if (currentScene && !currentScene->voiceLine.empty())
        SetVoiceTalking(false);
}

void Dialog::SetPaused(bool on)
{
    voice.SetPaused(on);
    paused = on;
}

void Dialog::SetVoiceTalking(bool on)
{
    // A negative place means the line has no speaker on stage.
    if (!currentScene || currentScene->voicePlace < 0)
        return;
    for (const auto& slot : characters) {
        if (slot->index == currentScene->voicePlace) {
            slot->SetTalking(on, kTalkSuffix);
            return;
        }
    }
}

void Dialog::RenderCharacters(const math::Vec2& offset, float scale, bool force)
{
    if (helper && !force)
        return;
    for (const auto& slot : characters) {
        if (slot->gone || !slot->actor)
            continue;
        // The animations work on the slot's values, not on the actor, so these are handed over
        // right before each drawing.
        slot->actor->SetPosition(slot->position);
        slot->actor->SetAlpha(slot->colour.w);
        slot->actor->SetFlipped(slot->mirrored);
        slot->actor->Render(offset, scale);
    }
}

// --- Input ----------------------------------------------------------------------------

void Dialog::OnOptionClicked(ui::UIWidget* widget)
{
    // Clicks are dropped, not queued, while the panel is busy or a character moves.
    if (!currentScene || PanelBusy() || AnyoneMoving())
        return;
    for (int32_t i = 0; i < kDialogOptions; ++i) {
        if (optionWidgets[i] != widget)
            continue;
        if (panelAnim)
            panelAnim->OnOptionChosen(widget, optionTexts[i]);
        SelectOption(i);
        return;
    }
}

void Dialog::OnPanelClicked()
{
    // A click anywhere stands for the first option, so it is ignored when the scene has more than
    // one. The scene's own count decides, even if conditions leave a single option on show. Unlike
    // an option click, it is accepted while characters move.
    if (!currentScene || PanelBusy() || currentScene->optionCount > 1)
        return;
    if (panelAnim)
        panelAnim->OnOptionChosen(nullptr, nullptr);
    SelectOption(0);
}

// --- The bubble -----------------------------------------------------------------------

void Dialog::ResizeBubble()
{
    if (restoreSet.Count() == 0)
        RecordRestoreInfo();
    if (!textBubble)
        return;
    // The text child is measured when there is one; otherwise the bubble is its own text.
    ui::UIWidget* fitted = bubbleText ? bubbleText : textBubble;
    const RestoreInfo* record = restoreSet.Find(fitted->GetName());
    if (!record)
        return;
    fitted->FitToText(true);
    // Growth is taken from the recorded height and never goes below zero. With a recorded height
    // of 80, text needing 110 gives 30, added to the bubble and to the options' y; text needing 60
    // gives 0 and the recorded sizes return.
    const math::Vec2 growth(0.0f, std::max(0.0f, fitted->GetSize().y - record->size.y));
    fitted->SetSize(record->size + growth);
    if (fitted == bubbleText)
        if (const RestoreInfo* bubble = restoreSet.Find(textBubble->GetName()))
            textBubble->SetSize(bubble->size + growth);
    if (optionBubble == textBubble) {
        for (ui::UIWidget* option : optionWidgets)
            if (option)
                if (const RestoreInfo* info = restoreSet.Find(option->GetName()))
                    option->SetLocalPos(info->localPos + growth);
    } else if (optionBubble && textBubble->IsAncestorOf(optionBubble)) {
        // A separate option bubble inside the text bubble is moved as one piece; one that lies
        // elsewhere stays where it is.
        if (const RestoreInfo* info = restoreSet.Find(optionBubble->GetName()))
            optionBubble->SetLocalPos(info->localPos + growth);
    }
}

} // namespace cutscene
