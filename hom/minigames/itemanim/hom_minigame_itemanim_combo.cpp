/*
 * Runs several child animations as one and passes the calls made on the combo on to them. Start
 * builds the list from a table set or from the parameter text, and the children stay owned by raw
 * pointer until Tick finds them finished or the destructor runs. Item events go through Offer,
 * which asks the newest child first, skips those whose row refuses an item, and ends at the first
 * true. Rendering, stopping and forgetting ignore the rows and visit each child. The state queries
 * differ in how they combine the answers: some need one true, MinigameHidesItems needs all.
 */
#include "hom/minigames/itemanim/hom_minigame_itemanim_combo.h"

#include <algorithm>
#include <vector>

#include "engine/util/data_bounds.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/minigames/recipe_data.h"

namespace hom {

using Child = HOMMinigameItemAnim;

// The list owns its children, so nothing else may delete one or keep a pointer to it beyond the
// combo. Children are deleted here without a Stop, unlike in Tick.
HOMMinigameComboItemAnim::~HOMMinigameComboItemAnim()
{
    for (auto& child : children)
        delete child.first;
}

// An unknown kind gives null and simply adds no child. The row pointer is kept rather than a copy,
// so the table entry must outlive the combo. The child's Start runs before it is in the list and
// before Renumber, so it can't rely on its comboIndex.
void HOMMinigameComboItemAnim::Add(const std::string& text, const ComboItemAnimEntry* row)
{
    if (Child* child = HOMMinigameItemAnimFactory::Instance().Create(text, owner)) {
        child->Start();
        children.emplace_back(child, row);
    }
}

// Keeps comboIndex equal to the child's place in the list, so it has to follow each change of the
// list.
void HOMMinigameComboItemAnim::Renumber()
{
    for (size_t at = 0; at < children.size(); ++at)
        children[at].first->comboIndex = static_cast<int32_t>(at);
}

void HOMMinigameComboItemAnim::Start()
{
    std::string key = params;
    if (key.empty() && owner && owner->data)
        key = owner->data->Name;
    if (key.empty())
        return;
    // A matching set wins over the split at '+'. With "scale+fade" and no set of that name, two
    // children without rows are made, numbered 0 and 1.
    if (const ComboItemAnimSet* set = ComboItemAnimData::Get().Find(key)) {
        // The sets being built right now, outermost first: a row that leads
        // back into one of them would build combos without end.
        static std::vector<const ComboItemAnimSet*> building;
        // If set A holds "combo[B]" and B holds "combo[A]", the list is A, B when the inner A
        // starts; it is found there, and that innermost combo stays without children.
        if (std::find(building.begin(), building.end(), set) != building.end()) {
            util::ReportDataProblem({ComboItemAnimData::kFile, building.back()->name}, "ItemAnim",
                                    params.empty() ? "combo" : "combo[" + params + "]",
                                    "leads back into a set it is part of; the row makes nothing");
            return;
        }
        building.push_back(set);
        // Add starts each child at once, so a nested combo runs its own Start inside this loop
        // while this set is still listed. Popping afterwards lets the same set be used again side
        // by side.
        for (const ComboItemAnimEntry& row : set->entries)
            Add(row.ItemAnim, &row);
        building.pop_back();
    } else {
        // Splits params and not key, so a minigame's name that matches no set is never read as a
        // kind.
        for (const std::string& piece : util::Tokenize(params, "+"))
            Add(piece, nullptr);
    }
    Renumber();
}

// A child without a row takes everything, even a null item; a child with a row refuses null.
bool HOMMinigameComboItemAnim::Accepts(const ComboItemAnimEntry* row, const HOMItem* item) const
{
    if (!row)
        return true;
    if (!item || !row->Accepts(item->name, item->info))
        return false;
    // A negative SkipFlag ignores the skipped state, 0 needs a minigame that was not skipped, and
    // a positive value needs a skipped one. Without an owner only a negative flag passes.
    return row->SkipFlag < 0 || (owner && owner->skipped == (row->SkipFlag > 0));
}

template <typename Visit> void HOMMinigameComboItemAnim::EachNewestFirst(Visit visit)
{
    for (size_t at = children.size(); at-- > 0;)
        visit(children[at].first);
}

template <typename Visit> void HOMMinigameComboItemAnim::EachOldestFirst(Visit visit)
{
    for (auto& child : children)
        visit(child.first);
}

// twoItems tells an event that has no second item from one whose second item is null: in the
// latter case children with rows refuse. With children 0, 1 and 2, child 2 is asked first, and if
// it returns true, 1 and 0 never hear of the event.
template <typename Event>
bool HOMMinigameComboItemAnim::Offer(const HOMItem* a, const HOMItem* b, bool twoItems, Event event)
{
    for (size_t at = children.size(); at-- > 0;) {
        const ComboItemAnimEntry* row = children[at].second;
        if (row && (!Accepts(row, a) || (twoItems && !Accepts(row, b))))
            continue;
        if (event(children[at].first))
            return true;
    }
    return false;
}

void HOMMinigameComboItemAnim::Stop()
{
    EachNewestFirst([](Child* c) { c->Stop(); });
}

bool HOMMinigameComboItemAnim::IsBusy()
{
    bool busy = false;
    // The child's call stands left of the || so that it is made even when busy is already true.
    EachNewestFirst([&busy](Child* c) { busy = c->IsBusy() || busy; });
    return busy;
}

bool HOMMinigameComboItemAnim::IsAnimatingItem(HOMItem* item, int32_t value)
{
    for (auto& child : children)
        if (child.first->IsAnimatingItem(item, value))
            return true;
    return false;
}

void HOMMinigameComboItemAnim::FinishAll()
{
    EachNewestFirst([](Child* c) { c->FinishAll(); });
}

void HOMMinigameComboItemAnim::Tick(float dt)
{
    bool removed = false;
    // Walking backwards keeps the erase harmless to the loop: removing 1 of 0, 1, 2 only shifts
    // child 2, which has had its tick.
    for (size_t at = children.size(); at-- > 0;) {
        Child* child = children[at].first;
        child->Tick(dt);
        if (!child->finished)
            continue;
        // Stop comes before the delete so the child can still end what it has running.
        child->Stop();
        delete child;
        children.erase(children.begin() + static_cast<std::ptrdiff_t>(at));
        removed = true;
    }
    if (removed)
        Renumber();
}

void HOMMinigameComboItemAnim::RenderBack(const math::Vec2& offset, float scale)
{
    EachNewestFirst([&](Child* c) { c->RenderBack(offset, scale); });
}

void HOMMinigameComboItemAnim::RenderMain(const math::Vec2& offset, float scale)
{
    EachNewestFirst([&](Child* c) { c->RenderMain(offset, scale); });
}

int32_t HOMMinigameComboItemAnim::RenderOverlay(const math::Vec2& offset, float scale)
{
    // The children's return values are dropped; the combo itself reports 0.
    EachNewestFirst([&](Child* c) { c->RenderOverlay(offset, scale); });
    return 0;
}

bool HOMMinigameComboItemAnim::OnStart(HOMItem* item, bool flag, int32_t value)
{
    return Offer(item, nullptr, false, [&](Child* c) { return c->OnStart(item, flag, value); });
}

bool HOMMinigameComboItemAnim::OnEnd(HOMItem* item, bool flag, int32_t value)
{
    return Offer(item, nullptr, false, [&](Child* c) { return c->OnEnd(item, flag, value); });
}

bool HOMMinigameComboItemAnim::OnReveal(HOMItem* item, int32_t value)
{
    return Offer(item, nullptr, false, [&](Child* c) { return c->OnReveal(item, value); });
}

bool HOMMinigameComboItemAnim::OnRemove(HOMItem* item, int32_t value)
{
    return Offer(item, nullptr, false, [&](Child* c) { return c->OnRemove(item, value); });
}

bool HOMMinigameComboItemAnim::OnCorrect(HOMItem* item, int32_t value)
{
    return Offer(item, nullptr, false, [&](Child* c) { return c->OnCorrect(item, value); });
}

bool HOMMinigameComboItemAnim::OnWrong(HOMItem* item, int32_t value)
{
    return Offer(item, nullptr, false, [&](Child* c) { return c->OnWrong(item, value); });
}

bool HOMMinigameComboItemAnim::OnMove(HOMItem* item, math::Vec2 target, HOMItem* other, WaypointInfo* waypoint)
{
    // The second piece is optional here, so it is checked against the rows only when there is one;
    // otherwise a plain move would be refused by each child with a row.
    return Offer(item, other, other != nullptr, [&](Child* c) { return c->OnMove(item, target, other, waypoint); });
}

bool HOMMinigameComboItemAnim::OnSwapAtWaypoints(HOMItem* a, HOMItem* b, bool flagA, bool flagB,
                                                 WaypointInfo* waypointA, WaypointInfo* waypointB,
                                                 math::Vec2 offsetA, math::Vec2 offsetB, int32_t valueA,
                                                 int32_t valueB)
{
    return Offer(a, b, true, [&](Child* c) {
        return c->OnSwapAtWaypoints(a, b, flagA, flagB, waypointA, waypointB, offsetA, offsetB, valueA, valueB);
    });
}

bool HOMMinigameComboItemAnim::OnSwap(HOMItem* a, HOMItem* b, bool flagA, bool flagB, math::Vec2 targetA,
                                      math::Vec2 targetB, int32_t valueA, int32_t valueB)
{
    return Offer(a, b, true,
                 [&](Child* c) { return c->OnSwap(a, b, flagA, flagB, targetA, targetB, valueA, valueB); });
}

bool HOMMinigameComboItemAnim::OnChange(HOMItem* item, const std::string& image, int32_t valueA, int32_t valueB)
{
    return Offer(item, nullptr, false, [&](Child* c) { return c->OnChange(item, image, valueA, valueB); });
}

bool HOMMinigameComboItemAnim::OnToggle(HOMItem* item, const std::string& image, bool flag, int32_t valueA,
                                        int32_t valueB)
{
    return Offer(item, nullptr, false, [&](Child* c) { return c->OnToggle(item, image, flag, valueA, valueB); });
}

bool HOMMinigameComboItemAnim::OnRotate(HOMItem* item, float from, float to, int32_t valueA, int32_t valueB,
                                        int32_t valueC, int32_t valueD)
{
    return Offer(item, nullptr, false,
                 [&](Child* c) { return c->OnRotate(item, from, to, valueA, valueB, valueC, valueD); });
}

bool HOMMinigameComboItemAnim::OnLink(HOMItem* a, HOMItem* b)
{
    return Offer(a, b, true, [&](Child* c) { return c->OnLink(a, b); });
}

bool HOMMinigameComboItemAnim::OnUnlink(HOMItem* a, HOMItem* b)
{
    return Offer(a, b, true, [&](Child* c) { return c->OnUnlink(a, b); });
}

bool HOMMinigameComboItemAnim::OnPairEvent(int32_t code, HOMItem* a, HOMItem* b, int32_t valueA, int32_t valueB,
                                           int32_t valueC, int32_t valueD)
{
    return Offer(a, b, true, [&](Child* c) { return c->OnPairEvent(code, a, b, valueA, valueB, valueC, valueD); });
}

bool HOMMinigameComboItemAnim::OnItemEvent(int32_t code, HOMItem* item, int32_t value)
{
    return Offer(item, nullptr, false, [&](Child* c) { return c->OnItemEvent(code, item, value); });
}

bool HOMMinigameComboItemAnim::OnGroupsChanged(const std::string& kind, const std::string& nameA,
                                               const std::string& nameB, int32_t stateA, int32_t stateB,
                                               int32_t valueA, int32_t valueB)
{
    // Group events carry names and no item, so there is nothing to test a row against and children
    // are asked whatever their row says.
    for (size_t at = children.size(); at-- > 0;)
        if (children[at].first->OnGroupsChanged(kind, nameA, nameB, stateA, stateB, valueA, valueB))
            return true;
    return false;
}

bool HOMMinigameComboItemAnim::OnGroupChanged(const std::string& kind, const std::string& name, int32_t state,
                                              int32_t value)
{
    for (size_t at = children.size(); at-- > 0;)
        if (children[at].first->OnGroupChanged(kind, name, state, value))
            return true;
    return false;
}

// Rows are not consulted: a child may have taken the item while the skipped flag was different,
// and it must still be told to let go of its pointer.
void HOMMinigameComboItemAnim::ForgetItem(HOMItem* item, int32_t value)
{
    EachNewestFirst([&](Child* c) { c->ForgetItem(item, value); });
}

void HOMMinigameComboItemAnim::OnDeselect(HOMItem* item, int32_t value)
{
    EachNewestFirst([&](Child* c) { c->OnDeselect(item, value); });
}

bool HOMMinigameComboItemAnim::WantsAllItems()
{
    for (auto& child : children)
        if (child.first->WantsAllItems())
            return true;
    return false;
}

void HOMMinigameComboItemAnim::RestoreItems(std::vector<HOMItem*>& items)
{
    // The list is shared by reference, so whatever one child takes out of it is no longer offered
    // to older ones, and the loop ends once it is empty. Children that don't want all items are
    // passed over.
    for (size_t at = children.size(); at-- > 0 && !items.empty();)
        if (children[at].first->WantsAllItems())
            children[at].first->RestoreItems(items);
}

// One child that answers false decides for the combo, for example an "icon_move", which always
// does. A combo without children answers true.
bool HOMMinigameComboItemAnim::MinigameHidesItems()
{
    for (auto& child : children)
        if (!child.first->MinigameHidesItems())
            return false;
    return true;
}

void HOMMinigameComboItemAnim::SetKindOption(bool on)
{
    EachOldestFirst([on](Child* c) { c->SetKindOption(on); });
}

// Reaches only the children present now; one added later would not learn of the setting.
void HOMMinigameComboItemAnim::SetActive(bool on)
{
    EachOldestFirst([on](Child* c) { c->SetActive(on); });
}

void HOMMinigameComboItemAnim::SetMinigameOption(bool on)
{
    EachOldestFirst([on](Child* c) { c->SetMinigameOption(on); });
}

// The oldest child with an event for the key wins, the reverse of the order used by Offer.
num::NotifyEvent<HOMItem>* HOMMinigameComboItemAnim::GetArrivalEvent(const std::string& key)
{
    for (auto& child : children)
        if (num::NotifyEvent<HOMItem>* event = child.first->GetArrivalEvent(key))
            return event;
    return nullptr;
}

void RegisterComboItemAnim(HOMMinigameItemAnimFactory& factory)
{
    factory.Register("combo", &MakeItemAnim<HOMMinigameComboItemAnim>);
}

} // namespace hom
