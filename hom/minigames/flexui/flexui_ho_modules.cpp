/*
 * Shows the items to find in one of three widgets: a scroll list, a text or a grid. Bind collects
 * the widgets that exist and subscribes to item transitions; Activate picks one, creates the
 * presenter that fills it and lets the others go. UpdateItemList decides for each entry whether it
 * is shown and in which colour, then hands the entries to the presenter. While found items are
 * still in transition they are listed as not found, and Tick ends that state once the transitions
 * are over. The derived modules change the icons, the picking of entries or the filling of the
 * grid.
 */
#include "hom/minigames/flexui/flexui_ho_modules.h"

#include <algorithm>

#include "engine/math/colour.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/minigames/flexui/flexui_clue_module.h"
#include "hom/minigames/flexui/flexui_fragment_module.h"
#include "hom/minigames/flexui/flexui_module_factory.h"
#include "hom/minigames/flexui/flexui_pair_module.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_ui_factory.h"
#include "hom/minigames/ui/ho_list_views.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/transitions/hom_item_transition_manager.h"

namespace hom {

namespace {

// Splits 0xAARRGGBB into red, green, blue and alpha from 0 to 1. For example 0xFF804020 gives
// about (0.50, 0.25, 0.13, 1.0), alpha last.
math::Vec4 ColourOf(uint32_t argb)
{
    return math::Vec4(static_cast<float>((argb >> 16) & 0xFF) / 255.0f, static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
                      static_cast<float>(argb & 0xFF) / 255.0f, static_cast<float>((argb >> 24) & 0xFF) / 255.0f);
}

uint32_t Pack(const math::Vec4& c) { return math::MakeARGB(c.x, c.y, c.z, c.w); }

bool TransitionRunning() { return HOMItemTransitionManager::Get().IsBusy(); }

template <bool Voice> HOMFlexUIModule* MakeClue(HOMMinigameFlexUI* ui) { return new HOMFlexUIHOClueModule(ui, Voice); }

} // namespace

HOMFlexUIHOModule::~HOMFlexUIHOModule()
{
    // The transition manager holds this object's address, so the subscriptions must end before the
    // object does, even if Unbind was not called. After an Unbind the presenter is null and the
    // delete does nothing.
    StopListening();
    delete presenter;
}

// --- Binding and presenters --------------------------------------------------------------------

void HOMFlexUIHOModule::Bind(ui::UIWidget* panel)
{
    if (panel) {
        HOMSysOpt* policy = HOMSysOpt::Get();
        ui::UIWidget* grid = policy ? policy->FindHOList(panel, 0) : panel->FindChild("ho_list");
        // The kind is compared before the static_cast, which checks nothing itself. A widget with
        // the right name but another kind is treated as not present; the scroll list below follows
        // the same rule.
        if (grid && grid->GetKind() == kListWidgetKind)
            gridList = static_cast<ui::UIListWidget*>(owner->RegisterWidget(grid));
        ui::UIWidget* scroll = policy ? policy->FindHOScrollList(panel, GetScrollListVariant())
                                      : panel->FindChild(GetScrollListVariant() == 2 ? "ho_sprite_scrolllist"
                                                                                     : "ho_scrolllist");
        if (scroll && scroll->GetKind() == ui::UIScrollList::kKind)
            scrollList = static_cast<ui::UIScrollList*>(owner->RegisterWidget(scroll));
        textWidget = owner->RegisterWidget(panel->FindChild(policy ? policy->GetHOTextName() : "ho_text"));
    }
    HOMItemTransitionManager& transitions = HOMItemTransitionManager::Get();
    // The object's own address is both the subscription's key for Unsubscribe and the self pointer
    // that the static OnTransitions casts back. This is done even without a panel, and
    // StopListening is its counterpart.
    transitions.OnStarted.Subscribe(this, &OnTransitions, nullptr);
    transitions.OnFinished.Subscribe(this, &OnTransitions, nullptr);
}

void HOMFlexUIHOModule::OnTransitions(HOMItemTransition* /*source*/, void* self, void* /*user*/)
{
    static_cast<HOMFlexUIHOModule*>(self)->OnTransitionsChanged();
}

void HOMFlexUIHOModule::StopListening()
{
    HOMItemTransitionManager& transitions = HOMItemTransitionManager::Get();
    transitions.OnStarted.Unsubscribe(this);
    transitions.OnFinished.Unsubscribe(this);
}

void HOMFlexUIHOModule::Unbind()
{
    DeletePresenter();
    StopListening();
}

void HOMFlexUIHOModule::DeletePresenter()
{
    delete presenter;
    presenter = nullptr;
}

void HOMFlexUIHOModule::OnTransitionsChanged()
{
    // UpdateProgress() makes the minigame send a fresh item list, so entries change their look
    // when a transition starts or ends. Modules that do not defer found entries have no use for
    // that.
    if (DefersFoundEntries())
        if (HOMMinigameBase* minigame = Minigame())
            minigame->UpdateProgress();
}

void HOMFlexUIHOModule::CreateScrollList()
{
    if (scrollList)
        presenter = new HOMMinigameFlexUIHOScrollList(this, scrollList);
}

void HOMFlexUIHOModule::CreateGridList()
{
    if (gridList)
        presenter = new HOMMinigameFlexUIHOListWidget(this, gridList);
}

void HOMFlexUIHOModule::CreateTextList()
{
    if (textWidget)
        presenter = new HOMMinigameFlexUIHOTextWidget(this, textWidget);
}

void HOMFlexUIHOModule::Activate()
{
    HOMMinigameBase* minigame = Minigame();
    if (!minigame)
        return;
    // A Setup after a Close activates the module again: the presenter of the
    // last opening lets go of its widget before the new one takes it.
    if (presenter) {
        presenter->Clear();
        DeletePresenter();
    }
    HOMSysOpt* policy = HOMSysOpt::Get();
    const bool useList = minigame->GetCustomFlag("UseList");
    // Tried in the order scroll list, text, grid. UseList refuses the first two only where they
    // are the default; an explicit UseScrollList or UseText still wins over it. For example, a
    // module that prefers the scroll list, with UseList set and text as the policy's default, ends
    // at the grid.
    enum { kNone, kScroll, kText, kGrid } mode = kNone;
    if (HasScrollListWidget() && (PrefersScrollList() ? !useList : minigame->GetCustomFlag("UseScrollList")))
        mode = kScroll;
    else if (HasTextWidget() && (policy && policy->hoListTextByDefault
                                     ? !useList
                                     : minigame->GetCustomFlag("UseText")))
        mode = kText;
    else if (HasListWidget())
        mode = kGrid;
    if (mode == kScroll)
        CreateScrollList();
    else if (mode == kText)
        CreateTextList();
    else if (mode == kGrid)
        CreateGridList();
    // Activation goes on without a presenter, which is why the methods below test for null.
    if (!presenter)
        LOG_MSG(util::MSG_ERROR, "hom_minigame_flexui_modulelib") << "Cannot initialize ho list";
    // The widgets not chosen are emptied, so no old content stays on screen, and their pointers
    // are dropped. From here on a non-null pointer means the widget in use, which the derived
    // modules rely on; Bind is what sets the pointers again.
    if (mode != kGrid && gridList) {
        gridList->Clear();
        gridList = nullptr;
    }
    if (mode != kScroll && scrollList) {
        scrollList->Clear();
        scrollList = nullptr;
    }
    if (mode != kText && textWidget) {
        textWidget->SetText("");
        textWidget = nullptr;
    }
    // A missing ShowFound yields -1 and counts as off, as does 0. For maxEntries, 0 means no
    // limit.
    showFound = minigame->GetCustomInt("ShowFound", -1) > 0;
    maxEntries = minigame->GetCustomInt("MaxItemListC", 0);
}

void HOMFlexUIHOModule::Deactivate()
{
    // The presenter is emptied but kept; the next Activate or Unbind deletes it.
    if (presenter)
        presenter->Clear();
}

// --- Listing -----------------------------------------------------------------------------------

void HOMFlexUIHOModule::UpdateItemList(HOListEntry* entries, int32_t count, bool flag)
{
    HOMItemTransitionManager& transitions = HOMItemTransitionManager::Get();
    // The flag is only raised here. It stays up when the manager is no longer busy, so that the
    // next list can still recognise the remembered names; Tick lowers it.
    if (DefersFoundEntries() && transitions.IsBusy())
        deferredRefresh = true;
    int32_t n = 0;
    for (int32_t i = 0; entries && i < count; ++i) {
        HOListEntry& entry = entries[i];
        // The entries belong to the caller and may carry the mark from an earlier pass, so it is
        // cleared before the entry can be skipped.
        entry.pending = false;
        if (!IncludesEntry(entry))
            continue;
        // A local copy holds the state to display; entry.found keeps the real one.
        bool found = entry.found;
        if (found && deferredRefresh) {
            const bool inTransit =
                std::find(namesInTransit.begin(), namesInTransit.end(), entry.name) != namesInTransit.end();
            // An item found just now goes through two stages. While its transition runs it is
            // displayed as not found and its name is remembered. In a list that comes after the
            // transition but before Tick forgets the name, it is still displayed as not found but
            // marked pending. Once the name is forgotten, entry.found counts as it stands.
            if (transitions.IsItemInTransition(&entry, false)) {
                found = false;
                if (!inTransit)
                    namesInTransit.push_back(entry.name);
            } else if (inTransit) {
                found = false;
                entry.pending = true;
            }
        }
        if (maxEntries > 0 && n >= maxEntries)
            entry.shown = false;
        else if (!entry.keepListed && found && !showFound)
            entry.shown = false;
        else {
            entry.shown = true;
            // The colour is chosen from a copy carrying the displayed state, so an item still in
            // transition gets the colour of one not yet found while the caller's entry stays
            // marked found.
            HOListEntry shownAs = entry;
            shownAs.found = found;
            entry.displayColour = static_cast<int32_t>(Pack(GetEntryColour(shownAs)));
        }
        ++n;
    }
    if (presenter)
        presenter->Fill(entries, count, flag);
}

// Only this method ends a deferral. The transition callbacks may ask for new lists meanwhile, but
// they leave the flag and the remembered names alone.
void HOMFlexUIHOModule::Tick(float dt)
{
    if (deferredRefresh && !TransitionRunning()) {
        // The fresh list arrives while the names are still remembered, so
        // that it shows them pending; they are forgotten after it.
        if (HOMMinigameBase* minigame = Minigame())
            minigame->UpdateProgress();
        deferredRefresh = false;
        namesInTransit.clear();
    }
    if (presenter)
        presenter->Tick(dt);
}

math::Vec4 HOMFlexUIHOModule::GetEntryColour(const HOListEntry& entry)
{
    // An entry's own colour wins over the found state, so such an entry looks the same before and
    // after it is found. Because -1 means no colour and has the same bits as 0xFFFFFFFF, opaque
    // white cannot be given this way.
    if (entry.colour != -1)
        return ColourOf(static_cast<uint32_t>(entry.colour));
    HOMSysOpt* policy = HOMSysOpt::Get();
    if (entry.found)
        return policy ? policy->GetHOFoundTextColour() : math::Vec4(0.5f, 0.5f, 0.5f, 1.0f);
    return policy ? policy->GetHOTextColour() : math::Vec4(1.0f, 1.0f, 1.0f, 1.0f);
}

// Without a presenter each item counts as listed, while the position and size queries below answer
// false.
bool HOMFlexUIHOModule::ListsItem(const std::string& name) { return !presenter || presenter->ListsItem(name); }

bool HOMFlexUIHOModule::GetItemListPosition(const std::string& name, math::Vec2& position)
{
    return presenter && presenter->GetItemPosition(name, position);
}

bool HOMFlexUIHOModule::GetItemListCellSize(const std::string& name, math::Vec2& size)
{
    return presenter && presenter->GetItemSize(name, size);
}

void HOMFlexUIHOModule::ScrollToItem(const std::string& name)
{
    if (presenter)
        presenter->ScrollToItem(name);
}

void HOMFlexUIHOModule::OnItemFound(HOMItem* item, HOMItem* group)
{
    if (presenter)
        presenter->OnItemFound(item, group);
}

// --- Icons -------------------------------------------------------------------------------------

void HOMFlexUIHOSpriteModule::SetControlsLocked(bool locked)
{
    if (!scrollList)
        return;
    // Only the touch scroll control is switched; the entries and their presenter are not affected
    // by the lock.
    if (ui::UIWidget* touch = scrollList->GetControl(ui::UIScrollList::kTouchScroll))
        touch->SetActive(!locked);
}

std::string HOMFlexUIHOSpriteModule::GetEntryIcon(const HOListEntry& entry)
{
    HOMSysOpt* policy = HOMSysOpt::Get();
    // Without a policy an entry named "key" uses "icon_key_sm", the same scheme as the fragment
    // icons.
    return policy ? policy->GetSmallIconName(entry.name) : "icon_" + entry.name + "_sm";
}

// Unlike the base versions, this one and the grid version below do not test the widget. They count
// on Activate calling them only after its check that the widget is there.
void HOMFlexUIHOSpriteModule::CreateScrollList() { presenter = new HOMMinigameFlexUIHOSpriteScrollList(this, scrollList); }

void HOMFlexUIHOSpriteModule::CreateGridList() { presenter = new HOMMinigameFlexUIHOSpriteListWidget(this, gridList); }

math::Vec4 HOMFlexUIHOSpriteModule::GetEntryColour(const HOListEntry& entry)
{
    // Fully transparent, so the icon vanishes once its transition has ended although the entry
    // still holds its place in the list. This comes before the entry's own colour. With ShowFound
    // on, the icon remains and the usual colours apply.
    if (entry.pending && !showFound)
        return math::Vec4(0.0f, 0.0f, 0.0f, 0.0f);
    return HOMFlexUIHOModule::GetEntryColour(entry);
}

// --- Put back ----------------------------------------------------------------------------------

void HOMFlexUIHOReverseModule::Activate()
{
    // The base class must run first: it drops the widgets not in use, so the hook receives only
    // the one that shows the list.
    HOMFlexUIHOSpriteModule::Activate();
    HOReverseList::Hook(gridList, scrollList, this, owner);
}

void HOMFlexUIHOReverseModule::Deactivate()
{
    // The hooks come off before the base class empties the list, the reverse of the order in
    // Activate.
    HOReverseList::Unhook(gridList, scrollList);
    HOMFlexUIHOSpriteModule::Deactivate();
}

void HOMFlexUIHOReverseModule::PickEntry(const HOListEntry* entry)
{
    // A null entry is ignored; otherwise the minigame is told the name of the item picked.
    if (entry)
        if (HOMMinigameBase* minigame = Minigame())
            minigame->OnUIItemSelected(entry->name, 0);
}

// --- Composite ---------------------------------------------------------------------------------

void HOMFlexUIHOCompositeModule::UpdateItemList(HOListEntry* entries, int32_t count, bool /*flag*/)
{
    HOMMinigameBase* minigame = Minigame();
    // This module fills the grid itself and passes nothing to the presenter, so there is nothing
    // to do when Activate settled on another widget.
    if (!gridList || !minigame)
        return;
    const int32_t columns = gridList->GetColumnCount();
    gridList->Clear();
    HOMSysOpt* policy = HOMSysOpt::Get();
    const int32_t wanted = minigame->GetCustomInt("ColumnC", -1);
    // A negative savedColumnCount means nothing is saved yet. The test matters from the second
    // update on: with 6 columns and a ColumnC of 4, the first update saves 6, and the second finds
    // 4 and must not save that over it.
    if (policy && policy->hoListSavesColumns && savedColumnCount < 0)
        savedColumnCount = columns;
    if (wanted > 0 && wanted != columns)
        SetListColumnCount(gridList, wanted);
    if (gridList->GetColumnCount() < 1)
        LOG_MSG(util::MSG_ERROR, "hom_minigame_flexui_modulelib")
            << "Error!! List widget for minigame UI does not have any valid columns!!";
    int32_t index = 0;
    for (int32_t i = 0; entries && i < count && index < columns; ++i) {
        HOListEntry& entry = entries[i];
        // The index moves on only for entries that are added, so skipped ones leave no empty cell.
        if (entry.found && !showFound)
            continue;
        // The label is the count still to find: 3 remaining reads "x 3".
        gridList->AddItem("x " + std::to_string(entry.remaining), index);
        // The class name in front of this call and of GetEntryColour below turns off virtual
        // dispatch, so an override in a derived class has no effect on these cells.
        gridList->SetItemImage(HOMFlexUIHOListOwner::GetEntryIconName(entry), math::Vec2(0.0f, 0.0f), index, -1);
        // The grid receives the address of the caller's entry, not a copy, so the array must stay
        // in place for as long as that data is used.
        gridList->SetItemData(&entry, index, -1);
        gridList->SetItemColor(Pack(HOMFlexUIHOModule::GetEntryColour(entry)), index, -1);
        ++index;
    }
}

void HOMFlexUIHOCompositeModule::Deactivate()
{
    // Gives the shared widget its original column count back. The value is negative, and the grid
    // left alone, when the policy did not ask for saving.
    if (gridList && savedColumnCount >= 0)
        SetListColumnCount(gridList, savedColumnCount);
    HOMFlexUIHOModule::Deactivate();
}

// --- Keys --------------------------------------------------------------------------------------

void RegisterFlexUIHOListModules(HOMFlexUIModuleFactory& factory)
{
    factory.Register("ho_list", &MakeFlexUIModule<HOMFlexUIHOModule>);
    factory.Register("ho_sprite", &MakeFlexUIModule<HOMFlexUIHOSpriteModule>);
    factory.Register("ho_reverse", &MakeFlexUIModule<HOMFlexUIHOReverseModule>);
    factory.Register("ho_composite", &MakeFlexUIModule<HOMFlexUIHOCompositeModule>);
    factory.Register("ho_pair", &MakeFlexUIModule<HOMFlexUIHOPairModule>);
    factory.Register("ho_frog", &MakeFlexUIModule<HOMFlexUIHOFragmentModule>);
    // Both clue keys build the same class; the template argument sets its voice flag.
    factory.Register("ho_clue", &MakeClue<false>);
    factory.Register("ho_clue_vo", &MakeClue<true>);
}

} // namespace hom
