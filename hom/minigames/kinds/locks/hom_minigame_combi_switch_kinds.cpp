/*
 * Two switch locks that differ from their common base in how a switch shows a variation: one turns
 * the item to an angle, the other puts it on a waypoint of a layout. Both do this in ShowVariation
 * and leave trigger items to the plain combi display. The turning lock spreads each turn over
 * time: ShowVariation queues a job, Tick advances it, and a reset or the end of the round has to
 * wait until the job list is empty. The moving lock keeps a list of waypoint tags per switch,
 * built at set-up, and looks up the variation in it.
 */
#include <algorithm>
#include <cmath>

#include "engine/math/crt_rand.h"
#include "engine/num/param_set.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_switch.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr float kDefaultSpeed = 180.0f;
constexpr float kSlowestSpeed = 15.0f;

} // namespace

// --- Turning switches -----------------------------------------------------------------------------

HOMMinigameCombiSwitchRot::HOMMinigameCombiSwitchRot(HOMRoom* room) : HOMMinigameCombiSwitch(room)
{
    clickInterval = 0.001f;
}

HOMMinigameCombiSwitchRot::~HOMMinigameCombiSwitchRot() = default;

bool HOMMinigameCombiSwitchRot::SetData(const MinigameInfo* row)
{
    const bool result = HOMMinigameCombiSwitch::SetData(row);
    // The sign is dropped, so -90 turns at 90. A speed below 15 is replaced by the default rather
    // than raised to the limit: 10 becomes 180, not 15.
    rotateSpeed = std::fabs(GetCustomValue("RotateSpeed", kDefaultSpeed));
    if (rotateSpeed < kSlowestSpeed)
        rotateSpeed = kDefaultSpeed;
    return result;
}

bool HOMMinigameCombiSwitchRot::CanReset()
{
    return jobs.empty() && SupportsReset() && !IsEndEffectActive(false);
}

void HOMMinigameCombiSwitchRot::Close()
{
    HOMMinigameCombiSwitch::Close();
    jobs.clear();
}

// A null item finds nothing, not even a job whose switch has no item. The job stays owned by the
// list, so the pointer is good only until Tick or Close removes it.
RotateJob* HOMMinigameCombiSwitchRot::FindJob(const HOMItem* item) const
{
    for (const auto& job : jobs)
        if (item && job->info->item == item)
            return job.get();
    return nullptr;
}

void HOMMinigameCombiSwitchRot::ShowVariation(HOMItem* item, const std::string& name, int32_t variation)
{
    if (FindTrigger(item)) {
        HOMMinigameCombi::ShowVariation(item, name, variation);
        return;
    }
    CombiSwitchInfo* info = FindSwitch(item);
    if (!info || info->count <= 1)
        return;
    const float angle = HOMMinigameCombiRotate::AngleOf(*info, variation);
    // All variations of a turning switch share the picture with index 1; only the angle tells them
    // apart.
    const std::string image = IndexedName(info->name, 1);
    if (!util::EqualsNoCase(item->image, image) && (!itemAnim || !itemAnim->OnChange(item, image, 0, 0)))
        item->SetImage(image);
    // During a shuffle the item jumps to its angle without a job, so nothing is left turning
    // afterwards.
    if (shuffling) {
        item->SetRotation(angle, true);
        return;
    }
    if (itemAnim && itemAnim->OnRotate(item, item->rotation, angle, 0, 0, 0, 0))
        return;
    RotateJob* job = FindJob(item);
    // The first angle is set as the rotator's target when the job is made. An angle that arrives
    // while the item still turns joins the same job's targets, so a switch has at most one job.
    if (!job) {
        auto made = std::make_unique<RotateJob>();
        made->info = info;
        made->rotator.Init(rotateSpeed, item->rotation);
        made->rotator.SetTarget(angle);
        job = made.get();
        jobs.push_back(std::move(made));
    }
    job->targets.push_back(angle);
}

void HOMMinigameCombiSwitchRot::Tick(float dt)
{
    // Counting down keeps the erase below harmless: removing job 2 of 3 shifts only jobs already
    // visited. With an empty list the test fails at once.
    for (size_t at = jobs.size(); at-- > 0;) {
        RotateJob& job = *jobs[at];
        if (!job.info->item || !job.Advance(dt))
            continue;
        // The finished item is set to the exact angle of its current variation, whatever angle the
        // last step reached.
        job.info->item->SetRotation(HOMMinigameCombiRotate::AngleOf(*job.info, job.info->current), true);
        jobs.erase(jobs.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // The base tick comes last, so jobs that ended in this tick no longer hold up the round.
    HOMMinigameCombiSwitch::Tick(dt);
}

int32_t HOMMinigameCombiSwitchRot::HandleSwitchClick(HOMGameItem* clicked, bool reverse)
{
    // A switch that is still turning ignores clicks on itself.
    if (FindJob(GetGameItem(clicked)))
        return 0;
    return HOMMinigameCombiSwitch::HandleSwitchClick(clicked, reverse);
}

bool HOMMinigameCombiSwitchRot::IsRoundComplete() { return jobs.empty() && HOMMinigameCombiSwitch::IsRoundComplete(); }

// --- Moving switches ------------------------------------------------------------------------------

HOMMinigameCombiSwitchMove::~HOMMinigameCombiSwitchMove() = default;

bool HOMMinigameCombiSwitchMove::SetData(const MinigameInfo* row)
{
    // The layout is loaded before the base set-up, because ShowVariation moves nothing without
    // one.
    if (row && !row->Layout.empty())
        LoadLayout(row->Layout);
    return HOMMinigameCombiSwitch::SetData(row);
}

void HOMMinigameCombiSwitchMove::ReadSettings()
{
    HOMMinigameCombiSwitch::ReadSettings();
    useLayoutRotate = GetCustomFlag("UseLayoutRotate");
}

void HOMMinigameCombiSwitchMove::SetupSwitches()
{
    HOMMinigameCombiSwitch::SetupSwitches();
    waypointTags.clear();
    // The tag lists run parallel to the switches, so a switch without an entry still gets an empty
    // list. A wp value of a:b:c serves variations 0, 1 and 2.
    for (const auto& info : switches) {
        const std::string tags = info->entry ? num::ParamSet(info->entry->params).GetString("wp", std::string())
                                             : std::string();
        waypointTags.push_back(util::Tokenize(tags, ":,;"));
    }
}

void HOMMinigameCombiSwitchMove::ShowVariation(HOMItem* item, const std::string& name, int32_t variation)
{
    if (FindTrigger(item)) {
        HOMMinigameCombi::ShowVariation(item, name, variation);
        return;
    }
    CombiSwitchInfo* info = FindSwitch(item);
    if (!info || info->count <= 1 || !layout)
        return;
    const size_t index = static_cast<size_t>(IndexOf(info));
    // A switch with three tags can show variations 0 to 2; for any other it stays where it is.
    if (index >= waypointTags.size() || variation < 0 ||
        static_cast<size_t>(variation) >= waypointTags[index].size())
        return;
    WaypointInfo* waypoint = layout->FindWaypoint(waypointTags[index][static_cast<size_t>(variation)], true);
    if (!waypoint)
        return;
    const math::Vec2 target = HOMItem::GetTopLeftAt(*waypoint, item->size);
    // The animation may take over the move, the rotation, both or neither; what it declines is set
    // here directly.
    if (!itemAnim || !itemAnim->OnMove(item, target, nullptr, waypoint))
        item->SetPos(target, true);
    if (useLayoutRotate && (!itemAnim || !itemAnim->OnRotate(item, item->rotation, waypoint->Rot, 0, 0, 0, 0)))
        item->SetRotation(waypoint->Rot, false);
}

// Solves one trigger on the spot: a random one among those still wrong is pressed as often as it
// needs, and its item is then pointed out.
int32_t HOMMinigameCombiSwitchMove::ShowHint(int32_t)
{
    if (IsEndEffectActive(false))
        return 0;
    std::vector<size_t> wrong;
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].item && !IsSwitchCorrect(&triggers[i]))
            wrong.push_back(i);
    if (wrong.empty())
        return 0;
    const size_t index = wrong[static_cast<size_t>(math::CrtRand()) % wrong.size()];
    CombiTriggerInfo& trigger = triggers[index];
    const bool odd = (index & 1) != 0;
    // The parity of the trigger's index sets the direction for the count and for the presses
    // alike; if they differed, the presses would miss the correct variation.
    const int32_t presses = StepsToCorrect(&trigger, StepDirection(odd));
    for (int32_t press = 0; press < presses; ++press) {
        PressTrigger(trigger, odd, false);
        for (const auto& target : trigger.targets)
            MoveSwitches(target.first, target.second);
    }
    // The loop has already moved the targets for each press, so no press may stay pending.
    trigger.pending = 0;
    if (room)
        room->HintItems({trigger.item});
    return 2;
}

} // namespace hom
