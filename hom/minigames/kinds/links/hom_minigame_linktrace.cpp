/*
 * Builds a path from clicks: a click on a selectable node extends the trace, and one on its last
 * node takes that step back. trace and tracedLinks grow and shrink together, the links staying one
 * behind the nodes, and both the line pictures and the test for a won round are read from them.
 * CanSelectNode decides which clicks count, for the click handler, the hover and the search for
 * remaining moves alike. When no move is left a click only sets alertPending, which blocks further
 * selection until Tick shows the prompt.
 */
#include "hom/minigames/kinds/links/hom_minigame_linktrace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_effect_path_params.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/kinds/links/hom_item_links.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "hom/rooms/hom_layout.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_linktrace.cpp";

// The games alive: a prompt closed after its game went calls nothing.
std::set<const void*>& LiveGames()
{
    // A static inside the function is built on first use, so the set exists whenever a game
    // registers.
    static std::set<const void*> games;
    return games;
}

} // namespace

void RegisterLinkTrace(HOMMinigameFactory& factory)
{
    factory.Register("linktrace", &MakeMinigame<HOMMinigameLinkTrace>, true);
}

HOMMinigameLinkTrace::HOMMinigameLinkTrace(HOMRoom* playRoom) : HOMMinigameLinksMultiRound(playRoom)
{
    LiveGames().insert(this);
}

HOMMinigameLinkTrace::~HOMMinigameLinkTrace() { LiveGames().erase(this); }

void HOMMinigameLinkTrace::ReadSettings()
{
    HOMMinigameLinksMultiRound::ReadSettings();
    // Emptied first, because the code below only appends and a second read would double the list.
    hintWaypoints.clear();
    // Waypoint n is named n + 1, so that 0 can stand for none.
    const auto add = [this](long n) {
        // "4|1" becomes 3 and 0. Text without a number reads as 0 and is dropped here, as are
        // values beyond int32_t.
        if (n > 0 && n <= 0x7FFFFFFFL)
            hintWaypoints.push_back(static_cast<int32_t>(n - 1));
    };
    const std::string list = GetCustomString("HintFX", std::string());
    // A single waypoint is read as a number, not as text.
    const float single = GetCustomValue("HintFX", -1.0f);
    // NaN is ruled out before the clamp, which would pass it through to an undefined cast. The
    // default of -1 is dropped by add.
    if (list.empty() && !std::isnan(single))
        add(static_cast<long>(std::clamp(single, -1.0f, 2147483520.0f)));
    for (const std::string& token : util::Tokenize(list, "|,"))
        add(std::strtol(token.c_str(), nullptr, 10));
    alertNoMoves = GetCustomFlag("AlertNoMoves");
    // Traced links are drawn with the alternate line.
    altIntersectImage = true;
}

void HOMMinigameLinkTrace::Open()
{
    HOMMinigameLinksMultiRound::Open();
    alertPending = false;
}

void HOMMinigameLinkTrace::ClearAll()
{
    trace.clear();
    tracedLinks.clear();
    alertPending = false;
    HOMMinigameLinksMultiRound::ClearAll();
}

bool HOMMinigameLinkTrace::IsTraced(const LINK_PAIR* link) const
{
    return std::find(tracedLinks.begin(), tracedLinks.end(), link) != tracedLinks.end();
}

bool HOMMinigameLinkTrace::CanSelectNode(LINK_NODE* node)
{
    if (!node || alertPending)
        return false;
    // The last node is selectable because a click on it undoes the step. A node further back can
    // be chosen again, as long as an untraced link leads to it.
    if (trace.empty() || node == trace.back())
        return true;
    const LINK_PAIR* link = FindLink(trace.back(), node);
    return link && !IsTraced(link);
}

int32_t HOMMinigameLinkTrace::OnItemClick(HOMGameItem* clicked)
{
    HOMItem* item = GetGameItem(clicked);
    const int32_t early = ClickPrelude(item);
    if (early >= 0)
        return early;
    LINK_NODE* node = NodeOf(item);
    if (!node || !CanSelectNode(node))
        return 0;
    // Comes before AddToTrace because CanSelectNode lets the last node through as well.
    if (!trace.empty() && node == trace.back()) {
        RemoveLastFromTrace(node);
        UpdateProgress();
        return 1;
    }
    AddToTrace(node);
    // Tested ahead of the moves: a solved round has no untraced link left either and would
    // otherwise raise the prompt.
    if (IsRoundSolved()) {
        AdvanceRound();
        UpdateProgress();
        return 1;
    }
    if (alertNoMoves && !alertPending)
        alertPending = NoMovesLeft();
    UpdateProgress();
    return 1;
}

void HOMMinigameLinkTrace::AddToTrace(LINK_NODE* node)
{
    trace.push_back(node);
    if (node->item)
        node->item->SetGlowing(true, true, false, std::string());
    // The new node is already in the trace, so its predecessor is at size - 2. After clicks on A,
    // B and C the trace holds three nodes and tracedLinks holds AB and BC; the first node adds no
    // link.
    if (trace.size() >= 2)
        if (LINK_PAIR* link = FindLink(trace[trace.size() - 2], node)) {
            tracedLinks.push_back(link);
            if (itemAnim && link->a->item && link->b->item)
                itemAnim->OnLink(link->a->item, link->b->item);
        }
    UpdateLinks(nullptr);
}

void HOMMinigameLinkTrace::RemoveLastFromTrace(LINK_NODE* node)
{
    if (trace.empty())
        return;
    // The checks confirm that both lists still agree: node must be the last one traced, and the
    // last link must join the last two nodes. A trace of one node has no link to give back.
    if (trace.size() >= 2) {
        if (node != trace.back())
            LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        LINK_PAIR* link = FindLink(trace[trace.size() - 2], trace.back());
        if (tracedLinks.empty() || link != tracedLinks.back())
            LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        if (!tracedLinks.empty()) {
            LINK_PAIR* last = tracedLinks.back();
            tracedLinks.pop_back();
            if (itemAnim && last->a->item && last->b->item)
                itemAnim->OnUnlink(last->a->item, last->b->item);
        }
    }
    // In the trace A, B, C, A, taking back the last A leaves the first one, so A stays lit.
    LINK_NODE* last = trace.back();
    trace.pop_back();
    // A node still in the trace keeps its mark.
    const bool stillTraced = std::find(trace.begin(), trace.end(), last) != trace.end();
    if (last->item)
        last->item->SetGlowing(stillTraced, stillTraced, false, std::string());
    UpdateLinks(nullptr);
}

void HOMMinigameLinkTrace::UpdateLinks(LINK_NODE* /*node*/)
{
    // The nodes never move: only the traced mark changes.
    if (!linksItem)
        return;
    for (LINK_PAIR* link : links)
        linksItem->UpdateLink(link->lineId, nullptr, kLineColour, IsTraced(link));
}

bool HOMMinigameLinkTrace::IsRoundSolved()
{
    // The file's links count, those without nodes too: such a round cannot be won.
    const size_t fileLinks = layout ? layout->links.size() : links.size();
    // A link is traced only once, so equal counts mean all are traced. A square with one diagonal
    // has 4 nodes and 5 links, and is won with 6 entries in the trace.
    return !trace.empty() && trace.size() >= nodes.size() && tracedLinks.size() == fileLinks;
}

bool HOMMinigameLinkTrace::NoMovesLeft()
{
    if (trace.empty())
        return true;
    std::vector<LINK_PAIR*> own;
    // alertPending must be false on entry: CanSelectNode refuses while it is set, and moves that
    // exist would be reported as none.
    GetLinksOfNode(trace.back(), own);
    for (LINK_PAIR* link : own) {
        if (IsTraced(link))
            continue;
        LINK_NODE* other = link->a == trace.back() ? link->b : link->a;
        if (CanSelectNode(other))
            return false;
    }
    return true;
}

void HOMMinigameLinkTrace::NoMovesClosed(void* self, int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    // The pointer is only looked up, not followed, until the set shows that the game is alive.
    if (LiveGames().count(self))
        static_cast<HOMMinigameLinkTrace*>(self)->OnNoMovesClosed();
}

void HOMMinigameLinkTrace::ShowNoMovesPrompt()
{
    gameflow::UIPopupManager::Callback callback;
    callback.object = this;
    callback.function = &NoMovesClosed;
    gameflow::UIPopupManager::Get().ShowPrompt(u"linktrace_no_moves_header", u"linktrace_no_moves_txt", u"OK_TXT", callback, false, true, true);
}

void HOMMinigameLinkTrace::Tick(float dt)
{
    HOMMinigameLinksMultiRound::Tick(dt);
    // Called here because IsInteractive is false for this kind, which keeps the links base's tick
    // from reaching its own hover update.
    UpdateHover();
    if (alertPending && !IsBusy()) {
        // Cleared before the prompt is shown, which also makes the nodes selectable again.
        alertPending = false;
        ShowNoMovesPrompt();
    }
}

std::string HOMMinigameLinkTrace::HintEffectParams() const { return WaypointPathParams(layout, hintWaypoints); }

int32_t HOMMinigameLinkTrace::ShowHint(int32_t /*value*/)
{
    if (!layout)
        return 0;
    // Without a layout or listed waypoints the hint is refused with 0; 2 reports that the effect
    // was started.
    if (hintWaypoints.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Please specify waypoints number to create hint effect";
        return 0;
    }
    return StartPathEffect(GetName() + "_hint", HintEffectParams(), kLog) ? 2 : 0;
}

void HOMMinigameLinkTrace::Reset(const MinigameResetItem* record)
{
    // The glows go first, while the trace still lists the nodes: ClearAll empties it, and
    // SetupNodes builds the round anew.
    for (LINK_NODE* node : trace)
        if (node->item)
            node->item->SetGlowing(false, false, false, std::string());
    ClearAll();
    HOMMinigameLinksMultiRound::Reset(record);
    SetupNodes(false);
}

} // namespace hom
