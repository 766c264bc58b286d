/*
 * Moves a chosen token along the links of a maze with a panel of direction buttons. OnItemClick
 * selects a token and sets refresh; once the token is at rest, Tick rebuilds the panel through
 * FindDirections. A button press goes through OnNavButton to MoveAlongEdge, which swaps the token
 * into the next node and sets refresh again. When TracksPath holds, walkedPath keeps each walked
 * link with its walker, and both IsEdgeAllowed and UpdateLineEffects read it.
 * WyrMinigamePathPuzzle repeats the step in one direction until no open link lies that way.
 */
#include "game/minigames/wyr_minigame_pathmaze.h"

#include <cmath>

#include "engine/math/screen_metrics.h"
#include "engine/num/param_set.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/kinds/links/hom_item_links.h"
#include "hom/rooms/hom_layout.h"
#include "hom/tables/items/item_list_data.h"

namespace {

constexpr const char* kLog = "wyr_minigame_pathmaze";
constexpr const char* kLineFxKey = "linefx";
constexpr float kPi = 3.14159265358979f;

// The panel while the UI manager still holds it: a panel the manager
// destroyed is never touched again.
ui::UIWidget* LivePanel(ui::UIWidget* panel)
{
    // The order of the tests matters: Get is called only while the manager exists, and HasPanel is
    // asked before a caller follows the pointer.
    return panel && !ui::UIManager::Destroyed() && ui::UIManager::Get().HasPanel(panel) ? panel : nullptr;
}

} // namespace

void WyrMinigamePathMaze::Register()
{
    hom::HOMMinigameFactory::Instance().Register(kKey, &hom::MakeMinigame<WyrMinigamePathMaze>, true);
}

void WyrMinigamePathPuzzle::Register()
{
    hom::HOMMinigameFactory::Instance().Register(kKey, &hom::MakeMinigame<WyrMinigamePathPuzzle>, true);
}

WyrMinigamePathMaze::~WyrMinigamePathMaze()
{
    // The panel belongs to the manager and can outlive this object, so its buttons must forget the
    // callback. If the panel is gone, the button pointers are left alone.
    if (LivePanel(navPanel))
        for (NAV_SLOT& slot : slots)
            if (slot.button)
                slot.button->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
    lineEffects.Clear();
}

// --- Set-up -----------------------------------------------------------------------------------

bool WyrMinigamePathMaze::SetData(const hom::MinigameInfo* row)
{
    const bool unbounded = HOMMinigameLinkMaze::SetData(row);
    const std::string name = GetNavPanelName();
    ui::UIManager& manager = ui::UIManager::Get();
    navPanel = manager.FindPanel(name);
    if (!navPanel)
        navPanel = manager.LoadPanel("ui/" + name + ".ui");
    // A missing panel does not change the result handed back. navPanel stays null, which HidePanel
    // and UpdateNavPanel test for.
    if (!navPanel) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Could not load " << name << ".ui for pathmaze minigame!!";
        return unbounded;
    }
    for (int32_t d = 0; d < kDirections; ++d) {
        NAV_SLOT& slot = slots[static_cast<size_t>(d)];
        slot.node = nullptr;
        // The index ties a button to a direction, so kDirectionNames must follow the quarters of
        // DirectionOfAngle: the one around 0 degrees first, then the one around 90.
        slot.button = navPanel->FindChild(std::string("button_") + kDirectionNames[d]);
        if (!slot.button) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "temp: no button_" << kDirectionNames[d] << " in " << name << ".ui";
            continue;
        }
        slot.button->SetEventCallback<&WyrMinigamePathMaze::OnNavButton>(ui::kEventLmbRelease, this);
    }
    navPanel->Hide();
    return unbounded;
}

void WyrMinigamePathMaze::ReadSettings()
{
    HOMMinigameLinkMaze::ReadSettings();
    // Set after the base has read its settings, so whatever it left here is overruled.
    noRotate = true;
}

void WyrMinigamePathMaze::Close()
{
    if (LivePanel(navPanel)) {
        for (NAV_SLOT& slot : slots) {
            if (slot.button)
                slot.button->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
            slot = NAV_SLOT{};
        }
        navPanel->Hide();
    }
    // From here on HidePanel and UpdateNavPanel do nothing and the destructor leaves the buttons
    // alone, even if the base's Close leads back to them.
    navPanel = nullptr;
    HOMMinigameLinkMaze::Close();
}

void WyrMinigamePathMaze::SetupNodes(bool restored)
{
    // The nodes are made afresh: nothing may point at the old ones.
    for (NAV_SLOT& slot : slots)
        slot.node = nullptr;
    lineEffects.Clear();
    // OnNodeCreated fills lineEffects as the nodes are made, so the list is cleared before this
    // call; clearing it afterwards would lose the new effects.
    HOMMinigameLinkMaze::SetupNodes(restored);
    walkedPath.clear();
    UpdateLineEffects();
}

void WyrMinigamePathMaze::OnNodeCreated(LINK_NODE* node)
{
    HOMMinigameLinkMaze::OnNodeCreated(node);
    if (!TracksPath() || !node->item || !node->entry || node->entry->params.empty())
        return;
    // The effect's name, quoted or not.
    num::ParamSet params;
    params.ParseStrings(node->entry->params, true);
    const std::string effect = params.GetString(kLineFxKey, "");
    if (effect.empty())
        return;
    if (linksItem && !linksItem->GetLine(effect)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Minigame " << GetName() << ": line effect '" << effect << "' of "
                                         << node->entry->item << " does not load; its path keeps the plain line";
        return;
    }
    auto* record = new LINK_LINEFX{effect};
    // The record is stored under the item's name, which is how UpdateLineEffects finds it.
    // lineEffects takes it over only if Add succeeds; otherwise it is deleted here.
    if (!lineEffects.Add(node->item->name, record))
        delete record;
}

// --- Directions and the path ----------------------------------------------------------------------

float WyrMinigamePathMaze::ScreenAngle(const math::Vec2& from, const math::Vec2& to)
{
    // Positions are screen fractions, so they are scaled to pixels to get the angle the player
    // sees. On a 1600 by 900 screen a link running 0.10 right and 0.15 down is 160 by 135 pixels
    // and counts as right; in plain fractions it would count as down.
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float dx = (to.x - from.x) * static_cast<float>(screen.width);
    const float dy = (to.y - from.y) * static_cast<float>(screen.height);
    // 0 up, 90 left: the screen's y runs down.
    float degrees = std::atan2(-dx, -dy) * 180.0f / kPi;
    if (degrees < 0.0f)
        degrees += 360.0f;
    return degrees;
}

int32_t WyrMinigamePathMaze::DirectionOfAngle(float degrees)
{
    // The extra 45 degrees centre each quarter on its direction: 350 becomes 395, wraps to 35 and
    // gives 0, as 10 does, while 50 becomes 95 and gives 1.
    float turned = std::fmod(degrees + 45.0f, 360.0f);
    if (turned < 0.0f)
        turned += 360.0f;
    const auto direction = static_cast<int32_t>(turned / 90.0f);
    // A tiny negative value plus 360 can round to exactly 360, which would give an index past the
    // last slot; that angle belongs to up.
    return direction < kDirections ? direction : kUp;
}

void WyrMinigamePathMaze::FindDirections(LINK_NODE* token)
{
    for (NAV_SLOT& slot : slots)
        slot.node = nullptr;
    if (!token || !token->slot)
        return;
    std::vector<LINK_PAIR*> around;
    GetLinksOfNode(token, around);
    for (LINK_PAIR* link : around) {
        LINK_NODE* other = OtherEnd(link, token);
        // A step needs an empty node with a slot at the other end, and a link the path rules leave
        // open.
        if (!other->slot || other->item || !IsEdgeAllowed(link, token))
            continue;
        const int32_t direction = DirectionOfAngle(ScreenAngle(token->slot->GetPos(), other->slot->GetPos()));
        NAV_SLOT& slot = slots[static_cast<size_t>(direction)];
        // The first link found in a quarter keeps it, so the order from GetLinksOfNode decides
        // which one the button follows.
        if (slot.node) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: more than one link shares the same direction!!";
            continue;
        }
        slot.node = other;
    }
}

// Gives the link's index in walkedPath, or -1. AddWalkedEdge refuses a link already there, so the
// first match is enough. walker may be null; otherwise it receives the item that walked the link,
// or null if none did.
int32_t WyrMinigamePathMaze::FindWalkedEdge(const LINK_PAIR* link, hom::HOMItem** walker) const
{
    for (size_t i = 0; i < walkedPath.size(); ++i)
        if (walkedPath[i].second == link) {
            if (walker)
                *walker = walkedPath[i].first;
            return static_cast<int32_t>(i);
        }
    if (walker)
        *walker = nullptr;
    return -1;
}

void WyrMinigamePathMaze::AddWalkedEdge(hom::HOMItem* walker, LINK_PAIR* link)
{
    if (FindWalkedEdge(link, nullptr) < 0)
        walkedPath.emplace_back(walker, link);
}

bool WyrMinigamePathMaze::IsEdgeAllowed(LINK_PAIR* link, LINK_NODE* from)
{
    if (!TracksPath())
        return true;
    if (!link || !from)
        return false;
    hom::HOMItem* walker = nullptr;
    const int32_t index = FindWalkedEdge(link, &walker);
    if (index >= 0) {
        // Only a step back along the token's own last link.
        if (!from->item || walker != from->item)
            return false;
        // Searches the entries after the found one for a later link of the same walker. If A
        // walked L1, B walked L2 and A walked L3, A may go back along L3 but not L1. The index is
        // lowered inside the test, so it runs from the last entry down to index + 1.
        for (size_t i = walkedPath.size(); i-- > static_cast<size_t>(index) + 1;)
            if (walkedPath[i].first == walker)
                return false;
        return true;
    }
    if (walkedPath.empty())
        return true;
    // A new link may not end at a node that a walked link touches, whoever walked it, so paths
    // cross neither themselves nor each other. After 1 to 2 to 3, a link from 3 to 1 is refused.
    // The near end is not tested, since the token's own last link touches it.
    const LINK_NODE* far = OtherEnd(link, from);
    for (const auto& [item, walked] : walkedPath)
        if (walked->a == far || walked->b == far)
            return false;
    return true;
}

bool WyrMinigamePathMaze::CanNavigate()
{
    return !solved && !done && !closing && !skipped && !IsEndEffectActive(false);
}

bool WyrMinigamePathMaze::MoveAlongEdge(int32_t /*direction*/, LINK_NODE* target)
{
    LINK_NODE* token = Selected();
    bool moved = false;
    LINK_PAIR* link = token && token->item && target && target->slot ? FindLink(token, target) : nullptr;
    if (link) {
        hom::HOMItem* piece = token->item;
        if (TracksPath()) {
            // Taking a recorded link again is a step back, so it leaves the path; a new one goes
            // to the end. IsEdgeAllowed is not asked here, because the targets come from slots
            // that FindDirections has filled.
            const int32_t index = FindWalkedEdge(link, nullptr);
            if (index >= 0)
                walkedPath.erase(walkedPath.begin() + index);
            else
                AddWalkedEdge(piece, link);
        }
        const math::Vec2 at = AlignedPos(target->slot, piece->size);
        // If there is no item animation or it declines the move, the piece is placed at once. The
        // nodes are swapped either way, so the state can be ahead of the picture until TokenMoving
        // turns false.
        if (!itemAnim || !itemAnim->OnMove(piece, at, nullptr, target->slot))
            piece->SetPos(at, true);
        SwapNodes(token, target);
        moved = true;
    }
    // The panel is hidden even if nothing moved; refresh lets Tick show it again where it belongs.
    HidePanel();
    refresh = true;
    return moved;
}

// --- Selection and the panel ------------------------------------------------------------------------

bool WyrMinigamePathMaze::TokenMoving()
{
    LINK_NODE* token = Selected();
    return token && token->item && itemAnim && itemAnim->IsAnimatingItem(token->item, 0);
}

void WyrMinigamePathMaze::Select(LINK_NODE* node)
{
    held = node;
    refresh = true;
}

void WyrMinigamePathMaze::Unselect()
{
    held = nullptr;
    refresh = true;
}

void WyrMinigamePathMaze::HidePanel()
{
    if (navPanel)
        navPanel->Hide();
}

void WyrMinigamePathMaze::UpdateNavPanel()
{
    if (!navPanel)
        return;
    // Old targets are dropped before new ones are sought, so a hidden button cannot keep leading
    // to a node that is no longer open.
    for (NAV_SLOT& slot : slots) {
        if (slot.button)
            slot.button->Hide();
        slot.node = nullptr;
    }
    LINK_NODE* token = Selected();
    bool open = false;
    if (token && token->item && token->slot && CanNavigate()) {
        FindDirections(token);
        for (NAV_SLOT& slot : slots)
            if (slot.node && slot.button) {
                slot.button->Show();
                open = true;
            }
    }
    if (!open) {
        navPanel->Hide();
        return;
    }
    navPanel->Show();
    ui::UIManager::Get().BringToFront(navPanel);
    // Half the panel's size centres it on the token: a centre at 0.40 and a width of 0.20 put its
    // left edge at 0.30.
    navPanel->SetScreenPos(token->item->GetCenter(true) - navPanel->GetSize() * 0.5f);
}

void WyrMinigamePathMaze::UpdateLineEffects()
{
    if (!linksItem || !TracksPath())
        return;
    for (LINK_PAIR* link : links) {
        hom::HOMItem* walker = nullptr;
        if (FindWalkedEdge(link, &walker) < 0) {
            linksItem->SetLinkVisible(link->lineId, false);
            continue;
        }
        linksItem->SetLinkVisible(link->lineId, true);
        const LINK_LINEFX* effect = walker ? lineEffects.Find(walker->name) : nullptr;
        // Set on each pass, even to an empty name, because the link may have been walked earlier
        // by a token with another effect.
        linksItem->SetLinkImage(link->lineId, effect ? effect->effect : std::string());
    }
}

void WyrMinigamePathMaze::OnNavButton(int32_t /*event*/, ui::UIWidget* widget)
{
    // The panel can still be up for a moment after the maze is won or closing, so the press is
    // checked again here.
    if (!CanNavigate())
        return;
    for (int32_t d = 0; d < kDirections; ++d) {
        const NAV_SLOT& slot = slots[static_cast<size_t>(d)];
        if (slot.button == widget && slot.node) {
            MoveAlongEdge(d, slot.node);
            return;
        }
    }
}

int32_t WyrMinigamePathMaze::OnItemClick(hom::HOMGameItem* clicked)
{
    hom::HOMItem* item = hom::GetGameItem(clicked);
    // A result of zero or more is the final answer to the click; a negative one lets the selection
    // rules below decide.
    const int32_t early = ClickPrelude(item);
    if (early >= 0)
        return early;
    if (TokenMoving())
        return kClickSwallowed;
    LINK_NODE* node = NodeOf(item);
    if (node && node->item && node != Selected() && !walking) {
        Select(node);
        return 1;
    }
    // A click on the held token itself or on something that is no token ends up here and lets the
    // held one go.
    if (Selected()) {
        Unselect();
        return 1;
    }
    return 0;
}

// --- Play -----------------------------------------------------------------------------------------

void WyrMinigamePathMaze::Tick(float dt)
{
    HOMMinigameLinkMaze::Tick(dt);
    // Won, skipped or closing since the panel was last brought up to date:
    // its buttons lead nowhere any more.
    if (navPanel && navPanel->IsVisible() && !CanNavigate())
        refresh = true;
    // refresh stays set while the token moves, so the panel opens only after it has arrived and is
    // placed over its new position.
    if (!refresh || TokenMoving())
        return;
    // Cleared before the updates, so a request raised by one of them is kept for the next tick.
    refresh = false;
    UpdateNavPanel();
    UpdateLineEffects();
    UpdateProgress();
}

void WyrMinigamePathMaze::OnComplete()
{
    Unselect();
    // Unselect has just asked for a refresh, but the panel is updated directly below, and with no
    // token held that hides it.
    refresh = false;
    UpdateNavPanel();
    HOMMinigameLinkMaze::OnComplete();
}

void WyrMinigamePathMaze::Reset(const hom::MinigameResetItem* record)
{
    HOMMinigameLinkMaze::Reset(record);
    Unselect();
    // With the path emptied, UpdateLineEffects below hides the lines of a maze that tracks its
    // path.
    walkedPath.clear();
    refresh = false;
    UpdateNavPanel();
    UpdateLineEffects();
}

// --- The path puzzle --------------------------------------------------------------------------------

WyrMinigamePathPuzzle::~WyrMinigamePathPuzzle() = default;

bool WyrMinigamePathPuzzle::CanNavigate()
{
    // During a slide the buttons stay hidden and presses are refused. MoveAlongEdge does not ask
    // this, so the slide itself can go on.
    return slideDirection == kNoDirection && WyrMinigamePathMaze::CanNavigate();
}

bool WyrMinigamePathPuzzle::MoveAlongEdge(int32_t direction, LINK_NODE* target)
{
    const bool moved = WyrMinigamePathMaze::MoveAlongEdge(direction, target);
    // Only a step that took place starts a slide; a failed one would otherwise block navigation
    // until Tick cleared it.
    if (moved && direction >= 0 && direction < kDirections)
        slideDirection = direction;
    return moved;
}

void WyrMinigamePathPuzzle::Tick(float dt)
{
    if (slideDirection != kNoDirection) {
        LINK_NODE* token = Selected();
        if (!token || !token->item) {
            slideDirection = kNoDirection;
        } else if (!TokenMoving()) {
            // The slots may be empty or still describe the node just left, so they are filled for
            // the node reached before the next target is read.
            FindDirections(token);
            LINK_NODE* next = slots[static_cast<size_t>(slideDirection)].node;
            // The slide runs straight past forks and ends when its direction has no open link. The
            // direction is cleared before the Tick below, so the buttons can come back in the same
            // tick.
            if (!next || !MoveAlongEdge(slideDirection, next)) {
                slideDirection = kNoDirection;
                refresh = true;
            }
        }
    }
    WyrMinigamePathMaze::Tick(dt);
}

int32_t WyrMinigamePathPuzzle::OnItemClick(hom::HOMGameItem* clicked)
{
    // The token can be at rest for a moment between two steps, so the base's TokenMoving test
    // alone would let a click through.
    if (slideDirection != kNoDirection)
        return kClickSwallowed;
    return WyrMinigamePathMaze::OnItemClick(clicked);
}

void WyrMinigamePathPuzzle::OnComplete()
{
    slideDirection = kNoDirection;
    WyrMinigamePathMaze::OnComplete();
}

void WyrMinigamePathPuzzle::Reset(const hom::MinigameResetItem* record)
{
    // A leftover direction would make the reset maze swallow clicks until Tick dropped it.
    slideDirection = kNoDirection;
    WyrMinigamePathMaze::Reset(record);
}
