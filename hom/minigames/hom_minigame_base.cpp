/*
 * Runs what every minigame goes through whatever its kind. The constructor takes the bounds from
 * the room, SetData attaches the table row, Open brings the helpers to life, Tick advances them,
 * the render passes draw them in layers, and Close stops them. Item animation, automators, end
 * effects, editor, rules and interface are optional helpers behind pointers that may be null. Some
 * are deleted by the tick in which they report that they are finished, and the destructor deletes
 * those still owned. The parameter readers look values up in the attached row and answer the
 * caller's fallback when it has no usable one.
 */
#include "hom/minigames/hom_minigame_base.h"

#include <algorithm>
#include <cmath>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/app/window_handler.h"
#include "engine/util/log.h"
#include "engine/util/profiler.h"
#include "hom/items/ho_list_entry.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/delete_owned.h"
#include "hom/minigames/hom_minigame_automators.h"
#include "hom/minigames/hom_minigame_editor_base.h"
#include "hom/minigames/hom_minigame_enddelay.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/minigame_links.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/developer_policy.h"
#include "hom/sys_opt/help_policy.h"
#include "hom/sys_opt/minigame_policy.h"
#include "hom/tables/items/interactive_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_base";
// A room whose item bounds start within this of 0 and end within it of 1
// covers the screen.
constexpr float kFullscreenLow = 0.000001f;
constexpr float kFullscreenHigh = 0.999995f;

// Null when there is no application or it has no achievements object, so callers test the result.
// The application keeps ownership.
Achievements* GetAchievements()
{
    GameApp* app = GameApp::Get();
    return app ? app->achievements.get() : nullptr;
}

// Clipping keeps the larger minimum and the smaller maximum.
void Clip(math::Vec2& min, math::Vec2& max, const math::Vec2& clipMin, const math::Vec2& clipMax)
{
    // An x range of 0.1 to 0.9 clipped to 0.2 to 1.0 becomes 0.2 to 0.9. Ranges that do not
    // overlap come out with the minimum above the maximum: 0.0 to 0.3 clipped to 0.5 to 1.0 gives
    // 0.5 to 0.3.
    min = math::Vec2(std::max(min.x, clipMin.x), std::max(min.y, clipMin.y));
    max = math::Vec2(std::min(max.x, clipMax.x), std::min(max.y, clipMax.y));
}

} // namespace

HOMMinigameBase::HOMMinigameBase(HOMRoom* playRoom) : room(playRoom)
{
    // Without a room, or with an empty one, the bounds stay at 0 and fullscreen keeps its default
    // of true.
    if (room && !room->items.empty()) {
        room->GetBounds(boundsMin, boundsMax);
        const math::Vec2 extent = boundsMax - boundsMin;
        // Bounds of -0.2 to 1.3 count as full screen too, while a left edge at 0.1 fails the first
        // test. All four edges must pass.
        fullscreen = boundsMin.x < kFullscreenLow && boundsMin.y < kFullscreenLow &&
                     boundsMin.x + extent.x > kFullscreenHigh && boundsMin.y + extent.y > kFullscreenHigh;
    }
    // The derived kind's constructor has not run yet, so a virtual call made through this pointer
    // during Push reaches the base's version.
    HOMMinigameEventHub::Get().Push(this);
    HOMMinigamePolicy* policy = HOMMinigamePolicy::Get();
    GameApp* app = GameApp::Get();
    if (policy && app && policy->RegistersMinigameEvents()) {
        app->screenSizeChanged.Subscribe(this, &DisplayChanged, nullptr);
        // Remembered so that the destructor undoes exactly what was done here, whatever the policy
        // answers by then.
        displaySubscribed_ = true;
    }
}

// Deleting a null pointer does nothing, so helpers that were never made need no test. The ui,
// holder, hintVideo, data and itemList pointers are not deleted here; their lifetime is managed
// elsewhere.
HOMMinigameBase::~HOMMinigameBase()
{
    DeleteOwned(automators);
    HOMMinigameEventHub::Get().Remove(this);
    if (displaySubscribed_)
        if (GameApp* app = GameApp::Get())
            app->screenSizeChanged.Unsubscribe(this);
    delete editor;
    delete rules;
    delete layout;
    // A minigame deleted without Close: its layer item must not draw into it.
    ReleaseItemAnim();
    delete winEndEffect;
    delete roundEndEffect;
    // The array form of delete requires that listEntries was allocated with new[].
    delete[] listEntries;
}

void HOMMinigameBase::DisplayChanged(GameApp*, void* self, void*)
{
    // The cast gives back exactly the type that the constructor passed as this, which a void
    // pointer round trip needs, and the virtual call then reaches the derived kind.
    static_cast<HOMMinigameBase*>(self)->OnDisplayChanged();
}

bool HOMMinigameBase::Save(const std::string&) { return true; }
bool HOMMinigameBase::Load(const std::string&) { return true; }
bool HOMMinigameBase::Clear() { return true; }
std::string HOMMinigameBase::GetTypeName() const { return "gamebase"; }

std::string HOMMinigameBase::GetName() const { return data ? data->Name : std::string(); }

// --- Life cycle ---------------------------------------------------------------------------------

bool HOMMinigameBase::SetData(const MinigameInfo* row)
{
    // Stored before ReadSettings, whose overrides read through data. Only the pointer is kept, so
    // the row must outlive its use here.
    data = row;
    if (data)
        ReadSettings();
    // Asked after ReadSettings, so a kind's answer may depend on the settings it has just read.
    const bool unbounded = IsUnbounded();
    if (unbounded)
        fullscreen = false;
    return unbounded;
}

void HOMMinigameBase::Open()
{
    closed = false;
    HOMHelpPolicy* policy = HOMHelpPolicy::Get();
    if (ui) {
        HOMMinigameUIStack::Get().SetCurrent(ui, true);
        UpdateProgress();
    }
    if (policy && data && !data->HintID.empty())
        policy->ShowMinigameHint(this, true);
    if (editorRequested) {
        if (HasEditor())
            OpenEditor(true);
        // Cleared even when the kind has no editor, so a request is served at one opening at most.
        editorRequested = false;
    }
    if (itemAnim)
        itemAnim->SetActive(true);
    // The timer is keyed by the row's name, and Close stops it under the same name, so data must
    // not change between the two.
    if (TracksStats() && data)
        if (Achievements* achievements = GetAchievements())
            achievements->StartTimer(data->Name, freshStart);
    if (rules)
        rules->OnOpen();
    // The answer is kept because Close turns touch scrolling back on only when it was true.
    if (data && data->DisableTouchScroll)
        touchScrollWasFree = MinigameLinks::Current().DisableTouchScroll(*this);
    if (HOMDeveloperPolicy* developer = HOMDeveloperPolicy::Get(); developer && developer->UsesDebugMenu())
        AddDebugMenu();
}

void HOMMinigameBase::Close()
{
    closed = true;
    HOMDeveloperPolicy* policy = HOMDeveloperPolicy::Get();
    if (policy && policy->UsesDebugMenu())
        RemoveDebugMenu();
    // Automators still waiting in the queue are finished as well, although they never started.
    // OnAutomatorDone is not called for any of them.
    ClearAutomators(true);
    if (itemAnimLayer) {
        MinigameLinks::Current().ReleaseItemAnimLayer(itemAnimLayer);
        itemAnimLayer = nullptr;
    }
    // Stopped but not deleted, so that a later Open can activate it again.
    if (itemAnim)
        itemAnim->Stop();
    if (ui)
        ui->Close();
    if (rules)
        rules->Close();
    if (hintVideo) {
        MinigameHintVideos::Current().Close(hintVideo);
        // Cleared so that a second Close does not close the same video again.
        hintVideo = nullptr;
    }
    if (TracksStats() && data)
        if (Achievements* achievements = GetAchievements())
            achievements->StopTimer(data->Name, false);
    if (touchScrollWasFree) {
        MinigameLinks::Current().EnableTouchScroll();
        touchScrollWasFree = false;
    }
}

void HOMMinigameBase::Tick(float dt)
{
    util::ProfileSample sample("Minigame_Tick");
    playTime += dt;
    // A skip waits here until nothing is busy. The win effect is then started and forced to its
    // end within this one tick. The flag drops even without a win effect, so the skip does not
    // stay pending.
    if (skipPending && !IsBusy()) {
        if (winEndEffect) {
            StartEndEffect(false);
            FinishEndEffect(true);
        }
        skipPending = false;
    }
    TickItemAnim(dt);
    TickAutomators(dt);
    TickEndEffects(dt);
    if (ui)
        ui->Tick(dt);
    // The hint message stays up while the minigame is open.
    HOMHelpPolicy* policy = HOMHelpPolicy::Get();
    if (policy && room && data && !data->HintID.empty() && !room->IsShowingText())
        policy->ShowMinigameHint(this, false);
    if (editor) {
        editor->Tick(dt);
        if (editor->finished) {
            editor->Deactivate();
            delete editor;
            // Cleared before OnEditorClosed, so the default IsEditing already answers false inside
            // that handler.
            editor = nullptr;
            OnEditorClosed();
        }
    }
    if (rules)
        rules->Tick(dt);
}

bool HOMMinigameBase::StartsEditor(bool open)
{
    if (!open) {
        // Only marks the editor. The next Tick deactivates and deletes it, so the pointer stays
        // valid for the rest of the current call chain.
        if (editor)
            editor->finished = true;
        return false;
    }
    return !IsEditing();
}

void HOMMinigameBase::TickItemAnim(float dt)
{
    if (!itemAnim)
        return;
    itemAnim->Tick(dt);
    // The animation goes in the same tick in which it finishes, so a copy of the itemAnim pointer
    // must not be kept across ticks.
    if (itemAnim->finished)
        ReleaseItemAnim();
}

void HOMMinigameBase::ReleaseItemAnim()
{
    // The layer goes first because it draws the animation deleted below. Both pointers are
    // cleared, so a repeated call does nothing.
    if (itemAnimLayer) {
        MinigameLinks::Current().ReleaseItemAnimLayer(itemAnimLayer);
        itemAnimLayer = nullptr;
    }
    if (itemAnim) {
        itemAnim->Stop();
        delete itemAnim;
        itemAnim = nullptr;
    }
}

void HOMMinigameBase::TickAutomators(float dt)
{
    if (automators.empty())
        return;
    // Only the head runs. With A and B queued, A is finished, taken out and deleted once it
    // reports done, then B is started and gets its first Tick on the next frame.
    HOMMinigameAutomator* head = automators.front();
    head->Tick(dt);
    if (!head->done)
        return;
    head->Finish();
    automators.erase(automators.begin());
    delete head;
    OnAutomatorDone();
    if (!automators.empty())
        automators.front()->Start();
}

void HOMMinigameBase::TickEndEffects(float dt)
{
    // A round effect that finished goes one tick later (or when the next
    // round starts), so that the round's completion check after the tick in
    // which it finished still sees it done; deleted at once, the check would
    // start it again.
    DropFinishedRoundEffect();
    // Unlike the round effect, a finished win effect is not deleted here, so its finished state
    // can still be read later.
    if (winEndEffect)
        winEndEffect->Tick(dt);
    if (roundEndEffect)
        roundEndEffect->Tick(dt);
}

void HOMMinigameBase::DropFinishedRoundEffect()
{
    if (roundEndEffect && roundEndEffect->finished) {
        delete roundEndEffect;
        roundEndEffect = nullptr;
    }
}

// --- Drawing --------------------------------------------------------------------------------

void HOMMinigameBase::DrawEndEffects(bool top, const math::Vec2& offset, float scale)
{
    // The win effect is drawn first, so the round effect lies over it where both are shown.
    for (HOMMinigameEndDelay* effect : {winEndEffect, roundEndEffect}) {
        if (!effect || !effect->HasVisuals())
            continue;
        if (top)
            colourOnlyPass ? effect->RenderTopColourOnly(offset, scale) : effect->RenderTop(offset, scale);
        else
            colourOnlyPass ? effect->RenderColourOnly(offset, scale) : effect->Render(offset, scale);
    }
}

void HOMMinigameBase::RenderBack(const math::Vec2& offset, float scale)
{
    util::ProfileSample sample("Minigame Render");
    // With a layer item set, that item draws the animation, and drawing it here as well would show
    // it twice.
    if (itemAnim && !itemAnimLayer)
        itemAnim->RenderBack(offset, scale);
    if (!automators.empty())
        automators.front()->RenderBack(offset, scale);
    DrawEndEffects(false, offset, scale);
}

void HOMMinigameBase::RenderMain(const math::Vec2& offset, float scale)
{
    util::ProfileSample sample("Minigame Render");
    // The rules are drawn twice, with false beneath the other parts and with true above them.
    // RenderTop brackets its own parts the same way.
    if (rules)
        rules->Render(offset, scale, false);
    if (itemAnim && !itemAnimLayer)
        itemAnim->RenderMain(offset, scale);
    if (!automators.empty())
        automators.front()->RenderMain(offset, scale);
    if (ui)
        ui->Render();
    DrawEndEffects(true, offset, scale);
    if (rules)
        rules->Render(offset, scale, true);
}

void HOMMinigameBase::RenderTop(const math::Vec2& offset, float scale)
{
    util::ProfileSample sample("Minigame Render");
    if (rules)
        rules->RenderTop(offset, scale, false);
    if (editor)
        editor->Render(offset, scale);
    if (ui)
        ui->RenderTop();
    if (rules)
        rules->RenderTop(offset, scale, true);
}

int32_t HOMMinigameBase::RenderOverlay(const math::Vec2& offset, float scale)
{
    // This pass runs even when a layer item is set, unlike the two above that test itemAnimLayer.
    return itemAnim ? itemAnim->RenderOverlay(offset, scale) : 0;
}

// --- Bounds and parameters ------------------------------------------------------------------

void HOMMinigameBase::GetBounds(math::Vec2& min, math::Vec2& max) const
{
    min = boundsMin;
    max = boundsMax;
}

void HOMMinigameBase::GetDisplayBounds(math::Vec2& min, math::Vec2& max) const
{
    if (!room) {
        GetBounds(min, max);
        return;
    }
    // Rooms have no frame to widen their bounds in this build.
    room->GetBounds(min, max);
    // Writes through pointers to the outputs, so a minimum of -0.2 becomes 0 and a maximum of 1.3
    // becomes 1.
    for (float* value : {&min.x, &min.y, &max.x, &max.y})
        *value = std::clamp(*value, 0.0f, 1.0f);
}

void HOMMinigameBase::GetPlayArea(math::Vec2& min, math::Vec2& max)
{
    GetBounds(min, max);
    // The window is asked for only when an application exists; otherwise the area is not clipped
    // to the screen.
    if (const WindowHandler* window = GameApp::Get() ? WindowHandler::Get() : nullptr) {
        math::Vec2 visibleMin;
        math::Vec2 visibleMax;
        window->GetVisibleArea(visibleMin.x, visibleMin.y, visibleMax.x, visibleMax.y);
        Clip(min, max, visibleMin, visibleMax);
    }
    // Narrows the area again: bounds of 0 to 1 on a screen showing 0.1 to 0.9, with an interface
    // spanning 0.2 to 1, leave 0.2 to 0.9.
    if (ui) {
        math::Vec2 uiMin;
        math::Vec2 uiMax;
        ui->GetBounds(uiMin, uiMax);
        Clip(min, max, uiMin, uiMax);
    }
}

// The fallback of -1 makes a missing, non-numeric or non-finite parameter count as off. A number 0
// is off and 0.5 is on.
bool HOMMinigameBase::GetCustomFlag(const std::string& name) const { return GetCustomValue(name, -1.0f) > 0.0f; }

float HOMMinigameBase::GetCustomValue(const std::string& name, float fallback) const
{
    const auto* entry = data ? data->params.Find(name) : nullptr;
    if (!entry)
        return fallback;
    if (entry->type == num::ParamSet::ParamSetData::kFlag)
        return 1.0f;
    // An entry of another type, such as a string, is treated like a missing one and is not logged.
    if (entry->type != num::ParamSet::ParamSetData::kNumber)
        return fallback;
    // Every kind's range test would let NaN through, and an infinity is no
    // time, size or count either.
    if (!std::isfinite(entry->number)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "infos/minigames.lua, minigame " << GetName() << ": parameter " << name
                                         << " = " << entry->number << " is not a finite number, " << fallback
                                         << " is used";
        return fallback;
    }
    return entry->number;
}

int32_t HOMMinigameBase::GetCustomInt(const std::string& name, int32_t fallback) const
{
    constexpr float kLimit = 2147483520.0f; // the largest float below 2^31
    // Clamped before the cast, because converting a float outside the int32_t range is undefined.
    // A value of 3000000000 gives 2147483520, and 2.9 gives 2. The fallback passes through float
    // too, so one beyond 16777216 may be rounded.
    return static_cast<int32_t>(std::clamp(GetCustomValue(name, static_cast<float>(fallback)), -kLimit, kLimit));
}

namespace {

// Bounds the value from above only, so negative values pass unchanged. A value of 50 with a bound
// of 20 is logged and becomes 20.
template <class T>
T KeptAtMost(const std::string& game, const std::string& name, T value, T most, const char* unit)
{
    if (value <= most)
        return value;
    LOG_MSG(util::MSG_BADDATA, kLog) << "infos/minigames.lua, minigame " << game << ": " << name << " " << value
                                     << " kept to " << most << unit;
    return most;
}

} // namespace

int32_t HOMMinigameBase::GetCustomIntAtMost(const std::string& name, int32_t fallback, int32_t most,
                                            const char* unit) const
{
    // The bound applies to the fallback as well, so a default above it is logged and cut like a
    // row's value.
    return KeptAtMost(GetName(), name, GetCustomInt(name, fallback), most, unit);
}

float HOMMinigameBase::GetCustomValueAtMost(const std::string& name, float fallback, float most) const
{
    return KeptAtMost(GetName(), name, GetCustomValue(name, fallback), most, "");
}

std::string HOMMinigameBase::GetCustomString(const std::string& name, const std::string& fallback) const
{
    return data ? data->params.GetString(name, fallback) : fallback;
}

bool HOMMinigameBase::LoadLayout(const std::string& name)
{
    // Refused before the old layout is touched, so a call without a name or a room keeps the
    // layout there is.
    if (name.empty() || !room)
        return false;
    // The old layout goes before the new one is read, so after a failed load the minigame has
    // none.
    if (layout) {
        layout->Clear();
        delete layout;
        layout = nullptr;
    }
    // Held in a local until Load succeeds, so layout never points at one that failed to load.
    auto* loaded = new HOMLayout(room, false);
    if (!loaded->Load("layouts/" + name + ".lua")) {
        delete loaded;
        LOG_MSG(util::MSG_BADDATA, kLog) << "Failed to load layout " << name << " for minigame!!!";
        return false;
    }
    layout = loaded;
    // Links are optional: a layout with no entry for this layout and room name still counts as
    // loaded.
    if (room->info)
        if (const LayoutItemLinkInfo* links = LayoutItemLinkData::Get().Find(name, room->info->name))
            layout->SetupItemLinks(links);
    return true;
}

// --- Automators -------------------------------------------------------------------------------

void HOMMinigameBase::AddAutomator(HOMMinigameAutomator* automator)
{
    if (!automator)
        return;
    automators.push_back(automator);
    // A size of 1 means the queue was empty, so nothing else would start this one. Later ones are
    // started by TickAutomators when their turn comes.
    if (automators.size() == 1)
        automator->Start();
}

void HOMMinigameBase::ClearAutomators(bool finishFirst)
{
    std::vector<HOMMinigameAutomator*> queue;
    // Emptying the member first means that an automator added from within Finish goes into the
    // fresh queue. It does not disturb the loop and is not deleted by it.
    queue.swap(automators);
    for (HOMMinigameAutomator* automator : queue) {
        if (finishFirst)
            automator->Finish();
        delete automator;
    }
}

// --- Rules --------------------------------------------------------------------------------------

void HOMMinigameBase::ReadItemListAndRules()
{
    // Reset first, so a row without a list, or with an unknown one, does not keep the list of an
    // earlier row.
    itemList = nullptr;
    if (data && !data->ItemList.empty()) {
        itemList = ItemListData::Get().Find(data->ItemList);
        if (!itemList)
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning! Could not find itemlist " << data->ItemList
                                             << " for minigame " << data->Name << " !!!";
    }
    BuildRuleList();
}

void HOMMinigameBase::SetUpFromRow(bool withLayout)
{
    ReadItemListAndRules();
    // The row is read without a null test from here on, so SetData must have been given a row
    // before.
    if (withLayout && !data->Layout.empty())
        LoadLayout(data->Layout);
    if (!data->ItemAnim.empty())
        SetupItemAnim(data->ItemAnim);
    CreateEndDelay(false);
}

void HOMMinigameBase::BuildRuleList()
{
    std::vector<std::string> texts;
    if (HOMMinigamePolicy* policy = HOMMinigamePolicy::Get())
        policy->GetDefaultMinigameRules(this, texts);
    // The row's own rule text comes after the policy's defaults, and the rules are added in that
    // order.
    if (data && !data->Rules.empty())
        texts.push_back(data->Rules);
    if (texts.empty())
        return;
    delete rules;
    // The list is given this minigame, so it must not outlive it; the destructor deletes it.
    rules = new HOMMinigameRuleList(this);
    for (const std::string& ruleText : texts)
        rules->AddRule(ruleText);
}

// Without a policy object nothing is tracked. Open and Close each ask anew, so the answer should
// stay the same while a minigame is open, or its timer is started without being stopped.
bool HOMMinigameBase::TracksStats()
{
    HOMMinigamePolicy* policy = HOMMinigamePolicy::Get();
    return policy && policy->TracksMinigameStats();
}

} // namespace hom
