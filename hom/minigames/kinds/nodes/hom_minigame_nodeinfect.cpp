/*
 * Runs a flood-fill puzzle in which a click on an infector spreads its value over connected nodes,
 * wave by wave. Setup reads the infectors from the item list, gives the nodes their starting
 * values and resolves the trigger waypoints. A click goes through Infect, which fills the pending
 * list, orders it and sets the wave interval; Tick then takes waves off the list until it is empty
 * and tests for a win before a dead end. The current infector marks a running infection and blocks
 * further clicks, and pending holds raw node pointers, so both must be cleared before the nodes go
 * away.
 */
#include "hom/minigames/kinds/nodes/hom_minigame_nodeinfect.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/math/crt_rand.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/furniture/hom_item_widget.h"
#include "hom/items/kinds/hom_item_text.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_nodeinfect";
constexpr float kMaxWaveInterval = 0.1f;
// Screen distance to steps: one step per fiftieth of the screen width.
constexpr float kDistanceSteps = 50.0f;

// The minigames a no-moves prompt may still call back: the prompt can
// outlive the minigame that showed it.
std::set<const void*>& LiveGames()
{
    // Built on first use, so the set exists before the first constructor inserts into it.
    static std::set<const void*> games;
    return games;
}

} // namespace

HOMMinigameNodeInfect::HOMMinigameNodeInfect(HOMRoom* playRoom) : HOMMinigameNodepathBase(playRoom)
{
    LiveGames().insert(this);
}

HOMMinigameNodeInfect::~HOMMinigameNodeInfect()
{
    // From here on a prompt answered late no longer finds this address and is ignored.
    LiveGames().erase(this);
    for (const auto& infector : infectors)
        if (infector->cursorChanged && infector->item && room && room->FindItem(infector->item->name, false, nullptr))
            infector->item->ResetCursor();
}

void HOMMinigameNodeInfect::ReadSettings()
{
    HOMMinigameNodepathBase::ReadSettings();
    UsedCursor = GetCustomString("UsedCursor", std::string());
    VisibleLinks = GetCustomFlag("VisibleLinks");
    InfectTime = GetCustomValue("InfectTime", 1.0f);
    // The negated comparison also catches NaN. A NaN interval would make the time test in
    // AdvanceInfection false for good, so the infection would never end and clicks would stay
    // blocked.
    if (!(InfectTime >= 0.00001f))
        InfectTime = 1.0f;
    // With the default of -1 a common value of whatever kind solves the puzzle; otherwise the
    // nodes must share exactly this one.
    CorrectInfection = GetCustomInt("CorrectInfection", -1);
    ImmediateIndicator = GetCustomFlag("ImmediateIndicator");
    VariableInfectTime = GetCustomFlag("VariableInfectTime");
    UsePathSpread = GetCustomFlag("UsePathSpread");
    UnitCount = GetCustomFlag("UnitCount");
}

bool HOMMinigameNodeInfect::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameNodepathBase::SetData(row);
    // Only the first indicator set of the room is used. Without one, or when the cast fails,
    // indicatorSet stays null and the indicator updates are skipped.
    std::vector<HOMItem*> sets;
    if (room && room->FindItemsByKind("indicatorset", sets, false) > 0)
        indicatorSet = dynamic_cast<HOMItemIndicatorSet*>(sets.front());
    return unbounded;
}

// --- Infectors ----------------------------------------------------------------------------------

bool HOMMinigameNodeInfect::SkipItemListEntry(const ItemListEntry* entry)
{
    // Returning true claims the entry as an infector, even when its data is rejected below, while
    // false leaves it to be treated as an ordinary entry.
    if (!entry || entry->customData.empty())
        return false;
    std::string keyword;
    std::string rest;
    util::SplitBrackets(entry->customData, keyword, rest, '[', ']');
    if (!util::EqualsNoCase(util::Trim(keyword), "infector"))
        return false;
    num::ParamSet params(rest);
    if (params.Count() == 0) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Infector item '" << entry->item
                                         << "' does not contain any valid parameters!!";
        return true;
    }
    auto infector = std::make_unique<Infector>();
    infector->entry = entry;
    infector->item = room ? room->FindItem(entry->item, false, nullptr) : nullptr;
    infector->indicator = params.GetString("indicator", std::string());
    infector->value = params.GetInt("value", -1);
    infector->maxuse = params.GetInt("maxuse", -1);
    infector->noninit = params.GetFlag("noninit", false);
    // A non-empty uid string is cut at , ; and | and each part is kept as a waypoint tag, so "a,b"
    // gives two triggers with uid -1. Only without such a string is a single numeric UID stored,
    // with an empty tag. SetupFromLayout picks the lookup by whether the tag is empty.
    const std::string uids = params.GetString("uid", std::string());
    if (!uids.empty()) {
        for (const std::string& token : util::Tokenize(uids, ",;|"))
            infector->triggers.push_back({nullptr, token, -1});
    } else {
        infector->triggers.push_back({nullptr, std::string(), params.GetInt("uid", -1)});
    }
    const std::string textName = params.GetString("text", std::string());
    if (!textName.empty()) {
        HOMItem* text = room ? room->FindItem(textName, false, nullptr) : nullptr;
        // The kind name is tested before the static_cast because the cast itself checks nothing. A
        // missing or wrong text item only costs the counter display, not the infector.
        if (!text)
            LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find item '" << textName << "' in room!!";
        else if (text->GetKindName() != "text")
            LOG_MSG(util::MSG_BADDATA, kLog) << "Item '" << textName << "' is not a valid text layer!!";
        else
            infector->textItem = static_cast<HOMItemText*>(text);
    }
    if (!infector->item)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find item '" << entry->item << "' in room!!";
    if (infector->value < 0)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Undefined infector value for item '" << entry->item << "' !!";
    // Infectors in the list therefore have an item and a value of at least 0. NoMovesLeft depends
    // on this: a CorrectInfection of -1 can match none of them.
    if (infector->item && infector->value >= 0)
        infectors.push_back(std::move(infector));
    return true;
}

// A maxuse below 1 means unlimited and is reported as -1 remaining with a full fraction. Otherwise
// maxuse 4 with 1 used gives 3 remaining and 0.75. The used count stands for clicks, or for
// infected nodes when UnitCount is set.
bool HOMMinigameNodeInfect::GetInfectorUses(const Infector* infector, int32_t& remaining, float& fraction)
{
    if (!infector)
        return false;
    if (infector->maxuse < 1) {
        remaining = -1;
        fraction = 1.0f;
    } else {
        remaining = infector->maxuse - infector->used;
        fraction = static_cast<float>(remaining) / static_cast<float>(infector->maxuse);
    }
    return true;
}

void HOMMinigameNodeInfect::UpdateInfectorDisplay(Infector* infector)
{
    int32_t remaining = -1;
    float fraction = 1.0f;
    if (!GetInfectorUses(infector, remaining, fraction))
        return;
    // Unlimited infectors get an empty text rather than "-1".
    if (infector->textItem)
        infector->textItem->SetImage(remaining < 0 ? std::string() : std::to_string(remaining));
    if (indicatorSet && !infector->indicator.empty())
        indicatorSet->SetValue(infector->indicator, fraction, ImmediateIndicator);
    if (!UsedCursor.empty() && infector->item) {
        // The -1 of an unlimited infector does not equal 0, so its cursor is not switched to the
        // used one.
        const bool usedUp = remaining == 0;
        if (usedUp)
            infector->item->SetCursor(UsedCursor);
        else
            infector->item->ResetCursor();
        // Remembered so that the destructor puts back only the cursors that were changed here.
        infector->cursorChanged = usedUp;
    }
}

// --- Rounds and nodes ---------------------------------------------------------------------------

void HOMMinigameNodeInfect::SetupFromLayout(int32_t round)
{
    // The start values are collected before the base setup runs, because OnNodeCreated draws from
    // roundValues for nodes without a value of their own.
    roundValues.clear();
    for (const auto& infector : infectors) {
        infector->enabled = true;
        infector->used = 0;
        for (Trigger& trigger : infector->triggers)
            trigger.waypoint = nullptr;
        if (infector->textItem)
            infector->textItem->SetImage(std::string());
        HOMItem* item = infector->item;
        if (item && !item->IsVisible()) {
            item->TempInvisible = false;
            item->RefreshVisibility(true);
        }
        // Each value enters the list once, so values 1, 1 and 2 give an even choice between 1 and
        // 2. An infector marked noninit can still be used but does not supply a starting value.
        if (!infector->noninit &&
            std::find(roundValues.begin(), roundValues.end(), infector->value) == roundValues.end())
            roundValues.push_back(infector->value);
        UpdateInfectorDisplay(infector.get());
    }
    if (roundValues.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << "No valid infector values found for this round (" << round + 1
                                         << ") !!";
    HOMMinigameNodepathBase::SetupFromLayout(round);
    if (!layout)
        return;
    for (const auto& infector : infectors) {
        if (!infector->enabled)
            continue;
        // Waypoints belong to the current layout, so the triggers are looked up again after the
        // base setup. One that is not found stays null and is logged, and the other triggers of
        // the infector still work.
        for (Trigger& trigger : infector->triggers) {
            trigger.waypoint = trigger.tag.empty() ? layout->FindWaypointByUID(trigger.uid)
                                                   : layout->FindWaypoint(trigger.tag, true);
            if (trigger.waypoint)
                continue;
            if (trigger.tag.empty())
                LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find waypoint UID " << trigger.uid
                                                 << " for infection trigger '" << infector->entry->item << "' !!";
            else
                LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find waypoint tag '" << trigger.tag
                                                 << "' for infection trigger '" << infector->entry->item << "' !!";
        }
    }
}

void HOMMinigameNodeInfect::OnNodeCreated(Node* base)
{
    // The cast holds because NewNode creates only InfectNode objects for this kind.
    auto* node = static_cast<InfectNode*>(base);
    node->image = node->params ? node->params->GetString("image", std::string()) : std::string();
    if (node->image.empty())
        node->image = node->entry->item;
    int32_t value = node->params ? node->params->GetInt("value", -1) : -1;
    if (value < 0) {
        if (roundValues.empty()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Could not setup starting Value for itemlist entry '"
                                             << node->entry->item << "' !!";
            // The node keeps value and startValue at -1, which is how Reset knows to leave it
            // alone.
            return;
        }
        // The empty case has returned above, so the remainder is not taken by zero and the index
        // stays within the list.
        value = roundValues[static_cast<size_t>(math::CrtRand()) % roundValues.size()];
    }
    node->value = node->startValue = value;
    // The value is already stored, so the call must be immediate; otherwise SetNodeValue would see
    // no change and return without setting the image.
    SetNodeValue(node, value, true);
}

void HOMMinigameNodeInfect::ClearNodes()
{
    // The infection is stopped before the base clears the nodes, since pending points at them.
    // Afterwards the infectors are disabled and their waypoints dropped, so clicks on them are
    // swallowed until the next setup.
    if (current)
        StopInfection();
    HOMMinigameNodepathBase::ClearNodes();
    for (const auto& infector : infectors) {
        for (Trigger& trigger : infector->triggers)
            trigger.waypoint = nullptr;
        infector->enabled = false;
    }
}

void HOMMinigameNodeInfect::SetNodeValue(InfectNode* node, int32_t value, bool immediate)
{
    if (!node || (!immediate && node->value == value) || !node->item)
        return;
    // The image name is the node's base name with the value appended, so "cell" with value 3
    // becomes "cell3".
    const std::string image = node->image + std::to_string(value);
    node->value = value;
    // An animation that takes over the change returns true and the image is then not set here.
    // Immediate changes, as in setup and reset, skip the animation.
    if (immediate || !itemAnim || !itemAnim->OnChange(node->item, image, value, 0))
        node->item->SetImage(image);
    // The new value is stored before this point, so the filtered neighbours are those that already
    // share it, and the drawn links follow the spread. The index test keeps a link from being
    // added twice. Setup and Reset run with no current infector and draw nothing.
    if (VisibleLinks && current) {
        std::vector<WaypointInfo*> neighbours;
        GetNeighbours(node->waypoint, neighbours, true);
        for (WaypointInfo* waypoint : neighbours) {
            Node* other = FindNodeByWaypoint(waypoint);
            if (FindLinkIndex(node, other) < 0)
                AddLink(node, other);
        }
    }
}

// Links count in both directions: whichever end is not the given waypoint is the neighbour. With
// filtered set, only neighbours whose node has the same value pass, which confines the flood to
// one region. Results are appended to out without clearing it.
void HOMMinigameNodeInfect::GetNeighbours(WaypointInfo* waypoint, std::vector<WaypointInfo*>& out, bool filtered)
{
    if (!layout || !waypoint)
        return;
    std::vector<LinkInfo*> links;
    layout->GetLinksFrom(waypoint, links);
    const auto* self = static_cast<const InfectNode*>(FindNodeByWaypoint(waypoint));
    for (const LinkInfo* link : links) {
        WaypointInfo* other = link->from == waypoint ? link->to : link->from;
        if (filtered) {
            const auto* next = static_cast<const InfectNode*>(FindNodeByWaypoint(other));
            if (!self || !next || next->value != self->value)
                continue;
        }
        out.push_back(other);
    }
}

// --- Infection ----------------------------------------------------------------------------------

bool HOMMinigameNodeInfect::IsPending(const InfectNode* node) const
{
    return std::any_of(pending.begin(), pending.end(), [node](const auto& entry) { return entry.first == node; });
}

// Starts an infection from the trigger nodes that do not have the infector's value yet. A used-up
// infector does nothing, and a click that finds nothing to infect costs no use.
void HOMMinigameNodeInfect::Infect(Infector* infector)
{
    if (!infector || (infector->maxuse >= 1 && infector->used >= infector->maxuse) || infector->triggers.empty())
        return;
    current = infector;
    std::vector<InfectNode*> sources;
    for (const Trigger& trigger : infector->triggers) {
        auto* node = static_cast<InfectNode*>(FindNodeByWaypoint(trigger.waypoint));
        // A trigger inside a region that an earlier trigger has already flooded is skipped. It is
        // then no source of its own, so the distances in that region are measured from the earlier
        // one.
        if (!node || node->value == infector->value || IsPending(node))
            continue;
        sources.push_back(node);
        ScheduleInfection(node, 0);
    }
    if (pending.empty()) {
        StopInfection();
        return;
    }
    ComputeInfectionOrder(sources);
    // With UnitCount the remaining uses are nodes, so the list is cut after sorting and the
    // nearest nodes are kept. With maxuse 10 and 8 used, a region of 5 nodes is cut to its first
    // 2.
    if (UnitCount && infector->maxuse > 0) {
        const size_t left = static_cast<size_t>(std::max(infector->maxuse - infector->used, 0));
        if (pending.size() > left)
            pending.resize(left);
    }
    if (pending.empty()) {
        StopInfection();
        return;
    }
    // InfectTime is the pause between waves with VariableInfectTime, and otherwise the time for
    // the whole spread, with each pause capped at 0.1. At InfectTime 1 a last step of 19 gives 20
    // waves 0.05 apart, while a last step of 4 would give 0.2 and is capped.
    waveInterval = VariableInfectTime
                       ? InfectTime
                       : std::min(InfectTime / static_cast<float>(pending.back().second + 1), kMaxWaveInterval);
    accumulator = 0.0f;
    // A click is charged at once here; with UnitCount AdvanceInfection charges the nodes as they
    // change.
    if (!UnitCount) {
        ++infector->used;
        UpdateInfectorDisplay(infector);
    }
}

void HOMMinigameNodeInfect::ScheduleInfection(InfectNode* node, int32_t step)
{
    // Breadth over the same-valued region; a work list instead of recursion
    // keeps a large region from exhausting the stack.
    std::vector<std::pair<InfectNode*, int32_t>> work{{node, step}};
    pending.emplace_back(node, step);
    while (!work.empty()) {
        // The newest entry is taken first, so depth is the length of the walk, not the shortest
        // distance. In a ring A-B-C-D-E the walk from A may go E, D, C and give C a depth of 3,
        // though it lies two links away through B. ComputeInfectionOrder replaces these depths
        // where it can measure.
        auto [at, depth] = work.back();
        work.pop_back();
        std::vector<WaypointInfo*> neighbours;
        GetNeighbours(at->waypoint, neighbours, true);
        for (WaypointInfo* waypoint : neighbours) {
            auto* next = static_cast<InfectNode*>(FindNodeByWaypoint(waypoint));
            // The pending list doubles as the set of visited nodes, so each node is queued once
            // and the walk ends even in a ring.
            if (!next || IsPending(next))
                continue;
            pending.emplace_back(next, depth + 1);
            work.emplace_back(next, depth + 1);
        }
    }
}

// Gives each node its distance to the nearest source and sorts by it. Sources keep step 0, and a
// node that cannot be measured keeps the depth from the walk. Infect relies on the order to read
// the last step from the back, and AdvanceInfection to find a wave at the front.
void HOMMinigameNodeInfect::ComputeInfectionOrder(const std::vector<InfectNode*>& sources)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    for (size_t i = 1; i < pending.size(); ++i) {
        InfectNode* node = pending[i].first;
        if (std::find(sources.begin(), sources.end(), node) != sources.end() || !node->waypoint)
            continue;
        int32_t best = -1;
        for (const InfectNode* source : sources) {
            if (!source->waypoint)
                continue;
            int32_t steps = -1;
            if (UsePathSpread && graph) {
                std::vector<WaypointInfo*> route;
                // A route lists both ends, so 4 waypoints make 3 steps.
                if (graph->FindPath(source->waypoint, node->waypoint, route))
                    steps = static_cast<int32_t>(route.size()) - 1;
            } else if (!UsePathSpread) {
                const math::Vec2 a = source->waypoint->GetPos();
                const math::Vec2 b = node->waypoint->GetPos();
                const float dx = b.x - a.x;
                // The vertical part is scaled to units of screen width so that the spread is round
                // on a wide screen. A horizontal distance of 0.09 gives 4.5, which is rounded up
                // to step 5.
                const float dy = (b.y - a.y) * screen.heightOverWidth;
                steps = static_cast<int32_t>(std::ceil(std::sqrt(dx * dx + dy * dy) * kDistanceSteps));
            }
            if (steps >= 0 && (best < 0 || steps < best))
                best = steps;
        }
        if (best >= 0)
            pending[i].second = best;
    }
    // The sort is stable, so nodes of equal distance stay in walk order, which also decides which
    // of them a UnitCount limit drops.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    if (UsePathSpread)
        return;
    // Dense ranks: nodes at the same rounded distance change together.
    int32_t rank = 0;
    int32_t previous = pending.empty() ? 0 : pending.front().second;
    for (auto& entry : pending) {
        if (entry.second > previous)
            ++rank;
        // The raw step is saved before the rank overwrites it. Steps 0, 3, 3, 7 become 0, 1, 1, 2;
        // without this Infect would count 8 waves instead of 3 and make the pauses too short.
        previous = entry.second;
        entry.second = rank;
    }
}

bool HOMMinigameNodeInfect::AdvanceInfection(float dt)
{
    accumulator += dt;
    int32_t infected = 0;
    // A long frame plays several waves: 0.25 at an interval of 0.1 plays two and carries about
    // 0.05 over to the next frame.
    while (accumulator >= waveInterval && !pending.empty()) {
        accumulator -= waveInterval;
        const int32_t step = pending.front().second;
        size_t count = 0;
        while (count < pending.size() && pending[count].second == step)
            ++count;
        // The wave is copied and taken off the list before its nodes change, so the loop does not
        // depend on pending while the virtual SetNodeValue runs.
        const std::vector<std::pair<InfectNode*, int32_t>> wave(pending.begin(),
                                                                 pending.begin() + static_cast<std::ptrdiff_t>(count));
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(count));
        for (const auto& [node, unused] : wave) {
            SetNodeValue(node, current ? current->value : node->value, false);
            ++node->infectionCount;
            ++infected;
        }
    }
    // Infect has cut the list to the uses left, so this addition does not go past maxuse.
    if (UnitCount && current && infected > 0) {
        current->used += infected;
        UpdateInfectorDisplay(current);
    }
    return pending.empty();
}

void HOMMinigameNodeInfect::StopInfection()
{
    // Nodes that have already changed keep their new value; only the waves still to come are
    // dropped.
    current = nullptr;
    pending.clear();
}

bool HOMMinigameNodeInfect::IsPathComplete()
{
    // Comparing each node with the one before it is enough to show that they all agree, so the
    // first one can then stand for the rest against CorrectInfection.
    for (size_t i = 1; i < nodes.size(); ++i)
        if (static_cast<InfectNode*>(nodes[i])->value != static_cast<InfectNode*>(nodes[i - 1])->value)
            return false;
    return nodes.empty() || CorrectInfection < 0 || static_cast<InfectNode*>(nodes.front())->value == CorrectInfection;
}

bool HOMMinigameNodeInfect::NoMovesLeft()
{
    // The prescribed value used up ends the game even when other moves remain.
    bool available = false;
    for (const auto& infector : infectors) {
        if (!infector->enabled)
            continue;
        const bool limited = infector->maxuse >= 1;
        if (infector->value == CorrectInfection && limited && infector->used >= infector->maxuse)
            return true;
        const bool useless = std::any_of(infector->triggers.begin(), infector->triggers.end(), [&](const Trigger& t) {
            const auto* node = static_cast<const InfectNode*>(FindNodeByWaypoint(t.waypoint));
            return node && node->value == infector->value;
        });
        if (useless)
            continue;
        if (!limited || infector->used < infector->maxuse)
            available = true;
    }
    return !available;
}

void HOMMinigameNodeInfect::NoMovesAnswered(void* self, int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    // The pointer is only looked up as an address and is not dereferenced unless the game is still
    // registered.
    if (LiveGames().count(self))
        static_cast<HOMMinigameNodeInfect*>(self)->OnNoMovesAnswered();
}

void HOMMinigameNodeInfect::ShowNoMovesPrompt()
{
    promptShown = true;
    gameflow::UIPopupManager::Callback callback;
    callback.object = this;
    callback.function = &NoMovesAnswered;
    gameflow::UIPopupManager::Get().ShowPrompt(u"nodeinfect_no_moves_header", u"nodeinfect_no_moves_txt", u"OK_TXT", callback, false, true, true);
}

void HOMMinigameNodeInfect::OnNoMovesAnswered()
{
    promptShown = false;
    // The prompt offers no choice: whatever the answer, the round goes back to its starting
    // values.
    Reset(nullptr);
}

// --- Play ---------------------------------------------------------------------------------------

void HOMMinigameNodeInfect::Tick(float dt)
{
    HOMMinigameNodepathBase::Tick(dt);
    if (!current || !AdvanceInfection(dt))
        return;
    // Cleared before the checks, so that the game no longer counts as busy with an infection when
    // the win is handled. The win is tested first, because the use that solves the puzzle can also
    // be the last one of the prescribed value, for which NoMovesLeft answers true.
    StopInfection();
    if (IsPathComplete())
        OnPathComplete();
    else if (NoMovesLeft())
        ShowNoMovesPrompt();
}

bool HOMMinigameNodeInfect::IsBusy() { return current != nullptr || HOMMinigameNodepathBase::IsBusy(); }

bool HOMMinigameNodeInfect::GetStateFlags(int32_t& flags)
{
    const bool busy = HOMMinigameNodepathBase::GetStateFlags(flags);
    if (NoMovesLeft())
        flags |= kFlagStuck;
    return busy;
}

int32_t HOMMinigameNodeInfect::OnItemClick(HOMGameItem* clicked)
{
    HOMItem* item = GetGameItem(clicked);
    if (roundPending || finished || current)
        return kClickSwallowed;
    // An answer of 0 or more from the shared click handling is final; a negative one lets the
    // click go on to the infectors.
    if (const int32_t answer = ClickPrelude(item); answer >= 0)
        return answer;
    for (const auto& infector : infectors) {
        if (infector->item != item)
            continue;
        if (!infector->enabled)
            return kClickSwallowed;
        Infect(infector.get());
        UpdateProgress();
        // The click counts as handled even if Infect found nothing to do. Items that are no
        // infector fall through to 0.
        return 1;
    }
    return 0;
}

void HOMMinigameNodeInfect::Reset(const MinigameResetItem* record)
{
    // With the infection stopped first, no later wave can overwrite the restored values, and
    // SetNodeValue adds no links while it restores them.
    if (current)
        StopInfection();
    for (Node* base : nodes) {
        auto* node = static_cast<InfectNode*>(base);
        if (node->startValue >= 0)
            SetNodeValue(node, node->startValue, true);
        node->infectionCount = 0;
    }
    for (const auto& infector : infectors) {
        infector->used = 0;
        // Also brings back the normal cursor of infectors that were used up.
        UpdateInfectorDisplay(infector.get());
    }
    ClearAllLinks();
    HOMMinigameNodepathBase::Reset(record);
}

} // namespace hom
