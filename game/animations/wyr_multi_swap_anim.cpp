/*
 * Moves swapped items along arcs so that both sides of a swap arrive together. OnSwap and OnMove
 * hand each way to MoveItems, which adds it to the group that already moves the partner item, or
 * opens a new group with its own counter. Tick advances the groups, turns their items about the
 * turning points and, once the time is up, places each item and reports it through the arrival
 * event. The busy checks, the debug view and ForgetItem work on the same list of groups. Start
 * reads the time factor, so it must run before the first move for the parameter text to count.
 */
#include "game/animations/wyr_multi_swap_anim.h"

#include <cmath>
#include <cstdlib>

#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"

namespace {

constexpr const char* kLog = "wyr_itemanim_multiswap";
constexpr float kQuarterTurn = 1.57079f;
constexpr float kRadiansPerDegree = 0.01745f;
// Seconds per screen width of the way, at factor 1.
constexpr float kSecondsPerWidth = 5.0f;
// As the lower limit this also shuts out zero and negative factors.
constexpr float kSmallestFactor = 0.00001f;
// A factor beyond this would hold the pieces for hours.
constexpr float kLargestFactor = 100.0f;

hom::HOMMinigameItemAnim* MakeTimed(hom::HOMMinigameBase* minigame) { return new WyrMultiSwapAnim(minigame, false); }
hom::HOMMinigameItemAnim* MakeConstant(hom::HOMMinigameBase* minigame) { return new WyrMultiSwapAnim(minigame, true); }

float Length(const math::Vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The screen-pixel turn in degrees from a to b.
float PixelAngle(const math::Vec2& a, const math::Vec2& b)
{
    // Positions are fractions of the screen's width and height, so x is brought to the unit of y
    // before measuring. At a ratio of 1.5 the vector (0.2, 0.3) becomes (0.3, 0.3), which is 45
    // degrees.
    const float k = math::GetScreenMetrics().widthOverHeight;
    const float from = std::atan2(a.y, a.x * k);
    const float to = std::atan2(b.y, b.x * k);
    float turn = (to - from) / kRadiansPerDegree;
    // Picks the short way round: from 170 to -170 degrees the difference is -340, which becomes
    // 20.
    while (turn > 180.0f)
        turn -= 360.0f;
    while (turn < -180.0f)
        turn += 360.0f;
    return turn;
}

} // namespace

void WyrMultiSwapAnim::Register()
{
    hom::HOMMinigameItemAnimFactory& factory = hom::HOMMinigameItemAnimFactory::Instance();
    factory.Register(kKey, &MakeTimed, true);
    factory.Register(kConstantKey, &MakeConstant, true);
}

void WyrMultiSwapAnim::Start()
{
    factor = 1.0f;
    if (params.empty())
        return;
    char* end = nullptr;
    const float read = std::strtof(params.c_str(), &end);
    // An end still at the beginning means that no number was read. Text behind a number is
    // ignored, and the check for a finite value is needed because strtof also accepts "inf" and
    // "nan".
    if (end == params.c_str() || !std::isfinite(read) || read < kSmallestFactor || read > kLargestFactor) {
        LOG_MSG(util::MSG_BADDATA, kLog) << hom::ItemAnimRow(*this) << ": the time factor '" << params
                                         << "' is no factor between " << kSmallestFactor << " and " << kLargestFactor
                                         << "; 1 is used";
        return;
    }
    factor = read;
}

bool WyrMultiSwapAnim::IsAnimatingItem(hom::HOMItem* item, int32_t /*value*/)
{
    for (const auto& group : groups)
        for (const Move& move : group->moves)
            if (move.item == item)
                return true;
    return false;
}

bool WyrMultiSwapAnim::OnSwap(hom::HOMItem* a, hom::HOMItem* b, bool flagA, bool flagB, math::Vec2 targetA,
                              math::Vec2 targetB, int32_t /*valueA*/, int32_t /*valueB*/)
{
    if (!a || !b || !enabled)
        return false;
    const math::Vec2 fromA = a->pos;
    const math::Vec2 fromB = b->pos;
    // The first call opens a group for a, or joins the one that already moves b; the second finds
    // a's move and joins it, so both ways share one counter.
    return MoveItems(a, b, flagA, fromA, targetA) && MoveItems(b, a, flagB, fromB, targetB);
}

bool WyrMultiSwapAnim::OnMove(hom::HOMItem* item, math::Vec2 target, hom::HOMItem* other,
                              hom::WaypointInfo* /*waypoint*/)
{
    // Without a partner the item stands in for it: the move joins a group that already carries
    // this item, or else opens one of its own.
    return item && MoveItems(item, other ? other : item, false, item->pos, target);
}

bool WyrMultiSwapAnim::MoveItems(hom::HOMItem* a, hom::HOMItem* b, bool flag, math::Vec2 start, math::Vec2 end)
{
    if (!a || !b || !enabled)
        return false;
    Group* group = nullptr;
    for (const auto& candidate : groups)
        for (const Move& move : candidate->moves)
            if (move.item == b)
                group = candidate.get();
    if (!group) {
        groups.push_back(std::make_unique<Group>());
        group = groups.back().get();
        // Only the move that opens a group sets its time; later ones share the running counter. A
        // way of (0.3, 0.4) is 0.5 long and takes 2.5 seconds at factor 1, or 1.25 at factor 0.5.
        group->counter.Start(constant ? factor : kSecondsPerWidth * Length(end - start) * factor);
    }
    Move move;
    move.item = a;
    move.start = start;
    move.end = end;
    move.flag = flag;
    group->moves.push_back(move);
    // A lone move keeps the angle 0, which Tick reads as the order to hold the item.
    if (group->moves.size() >= 2) {
        for (Move& each : group->moves) {
            // A quarter of the way, turned by a right angle, pushes the turning point off the
            // midpoint, which makes an arc of about 127 degrees. In a plain swap the partner's way
            // runs backwards, so its turning point lies on the other side and the items do not
            // share a path.
            math::Vec2 side = (each.start - each.end) * 0.25f;
            Graphics::RotateVectorAspect(side, kQuarterTurn, 1.0f, true);
            each.centre = (each.start + each.end) * 0.5f + side;
            each.angle = PixelAngle(each.start - each.centre, each.end - each.centre);
        }
    }
    return true;
}

void WyrMultiSwapAnim::Tick(float dt)
{
    // Walked from the back, so that erasing an entry does not shift those still to come.
    for (size_t g = groups.size(); g-- > 0;) {
        Group& group = *groups[g];
        // A group emptied by arrivals or by ForgetItem is dropped one Tick later; IsBusy stays
        // true until then.
        if (group.moves.empty()) {
            groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(g));
            continue;
        }
        group.counter.Advance(dt);
        const bool done = group.counter.IsExpired();
        const float progress = group.counter.GetProgress();
        for (size_t m = group.moves.size(); m-- > 0;) {
            // A copy, because the entry is erased below while its item and end are still needed.
            const Move move = group.moves[m];
            if (done) {
                move.item->SetPos(move.end, false);
                group.moves.erase(group.moves.begin() + static_cast<std::ptrdiff_t>(m));
                arrived.Notify(move.item);
                continue;
            }
            if (move.angle == 0.0f) {
                move.item->SetPos(move.start, false);
                continue;
            }
            // Each frame turns the arm afresh from the start, so rounding errors do not add up.
            math::Vec2 arm = move.start - move.centre;
            Graphics::RotateVectorAspect(arm, -(progress * move.angle) * kRadiansPerDegree, 1.0f, true);
            move.item->SetPos(move.centre + arm, false);
        }
    }
}

void WyrMultiSwapAnim::RenderMain(const math::Vec2& /*offset*/, float /*scale*/)
{
    // The turning points show in the developer's debug view only.
    hom::HOMGameState* state = hom::HOMGameState::GetActive();
    if (!state || !state->debugDraw)
        return;
    constexpr float kHalf = 0.01f;
    for (const auto& group : groups)
        for (const Move& move : group->moves) {
            // The arc is worked out for item positions, so half the size is added to mark the
            // point round which the item's middle turns.
            const math::Vec2 at = move.centre + move.item->size * 0.5f;
            dd::DdMan::Instance().AddBox2D(at - math::Vec2(kHalf, kHalf), at + math::Vec2(kHalf, kHalf), 0xFFFF0000u);
        }
}

void WyrMultiSwapAnim::ForgetItem(hom::HOMItem* item, int32_t /*value*/)
{
    // The item is neither placed nor reported, and a partner left in the group keeps its arc and
    // time.
    for (const auto& group : groups)
        for (size_t m = group->moves.size(); m-- > 0;)
            if (group->moves[m].item == item)
                group->moves.erase(group->moves.begin() + static_cast<std::ptrdiff_t>(m));
}

num::NotifyEvent<hom::HOMItem>* WyrMultiSwapAnim::GetArrivalEvent(const std::string& key)
{
    // The event is a member, so the pointer is good only as long as this animation lives.
    return key == kArrivalKey ? &arrived : nullptr;
}
