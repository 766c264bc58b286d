/*
 * Shows a switch's variations as turns of one image. A click changes the switch's current
 * variation at once, while the picture follows: ShowVariation queues the angle in the switch's
 * RotateJob, and Tick turns the item until the queue is empty. The inClick flag chooses between
 * queueing and setting the angle directly. A switch can thus be correct while still turning, so
 * jobs in progress keep the lock busy and block a reset.
 */
#include "hom/minigames/kinds/locks/hom_minigame_combi_rotate.h"

#include <cmath>

#include "engine/math/crt_rand.h"
#include "engine/num/combination.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/vfs_path.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/combi/hom_combination_set.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_automators.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/rooms/hom_room.h"

namespace hom {

namespace {

constexpr float kDefaultSpeed = 180.0f;
constexpr float kSlowestSpeed = 15.0f;

} // namespace

void RegisterCombiRotate(HOMMinigameFactory& factory)
{
    factory.Register("combi_rot", &MakeMinigame<HOMMinigameCombiRotate>, true);
}

HOMMinigameCombiRotate::HOMMinigameCombiRotate(HOMRoom* playRoom) : HOMMinigameCombi(playRoom) {}

HOMMinigameCombiRotate::~HOMMinigameCombiRotate() = default;

void HOMMinigameCombiRotate::ReadSettings()
{
    HOMMinigameCombi::ReadSettings();
    darkenIncorrect = GetCustomFlag("DarkenIncorrect");
    // The sign is dropped before the limit is tested: -90 becomes 90, while 10 is too slow and
    // becomes 180.
    rotateSpeed = std::fabs(GetCustomValue("RotateSpeed", kDefaultSpeed));
    // Too slow, or not a number at all.
    if (!(rotateSpeed >= kSlowestSpeed))
        rotateSpeed = kDefaultSpeed;
    // Zero or less means no duration is set, and the speed applies.
    rotateDuration = GetCustomValue("RotateDuration", -1.0f);
}

bool HOMMinigameCombiRotate::CanReset() { return jobs.empty() && SupportsReset() && !IsEndEffectActive(false); }

bool HOMMinigameCombiRotate::IsBusy() { return !jobs.empty() || HOMMinigameCombi::IsBusy(); }

void HOMMinigameCombiRotate::Close()
{
    HOMMinigameCombi::Close();
    // Jobs point at the switches without owning them, so none is kept past closing; unfinished
    // turns are dropped.
    jobs.clear();
}

float HOMMinigameCombiRotate::AngleOf(const CombiSwitchInfo& info, int32_t variation)
{
    // Variation 3 of 8 stands at 135 degrees. A switch without variations stands at 0.
    return info.count > 0 ? static_cast<float>(variation) * 360.0f / static_cast<float>(info.count) : 0.0f;
}

RotateJob* HOMMinigameCombiRotate::FindJob(const HOMItem* item) const
{
    for (const auto& job : jobs)
        if (item && job->info->item == item)
            return job.get();
    return nullptr;
}

void HOMMinigameCombiRotate::ShowVariation(HOMItem* item, const std::string& /*name*/, int32_t variation)
{
    CombiSwitchInfo* info = FindSwitch(item);
    if (!info || info->count < 2)
        return;
    const float angle = AngleOf(*info, variation);
    // Every turn shows the switch's one image; a room file of that name is it.
    const std::string image = IndexedName(info->name, 1);
    // The image is left alone when it already shows; otherwise an item animation may take over the
    // change, and it is set directly if none does.
    if (!util::EqualsNoCase(vfs::GetBaseName(item->image), image) &&
        (!itemAnim || !itemAnim->OnChange(item, image, 0, 0)))
        item->SetImage(image);
    if (shuffling || !inClick) {
        ApplyRotation(info);
        return;
    }
    RotateJob* job = FindJob(item);
    if (!job) {
        auto made = std::make_unique<RotateJob>();
        made->info = info;
        // Degrees per second for one step: 8 variations and a duration of 0.5 give 45 / 0.5 = 90.
        float speed = rotateDuration > 0.0f ? 360.0f / static_cast<float>(info->count) / rotateDuration : 0.0f;
        // A duration so long that the turn would never move takes the speed.
        if (!(speed > 0.0f))
            speed = rotateSpeed;
        made->rotator.Init(speed, item->rotation);
        made->rotator.SetTarget(angle);
        job = made.get();
        jobs.push_back(std::move(made));
    }
    // The front target is the one the rotator is heading for. Later clicks queue behind it, so the
    // picture passes through every clicked position in order.
    job->targets.push_back(angle);
}

void HOMMinigameCombiRotate::ApplyRotation(CombiSwitchInfo* info)
{
    if (!info || !info->item)
        return;
    // The angle comes from current, so callers that want it set at once must store current first.
    info->item->SetRotation(AngleOf(*info, info->current), true);
    if (darkenIncorrect) {
        // After a queued turn this runs on arrival, so a darkened switch lights up when the
        // picture gets there and not at the click.
        const float level = IsSwitchCorrect(info) ? 1.0f : 0.5f;
        info->item->colour = {level, level, level, 1.0f};
    }
    UpdateProgress();
}

bool RotateJob::Advance(float dt)
{
    HOMItem* item = info->item;
    rotator.Tick(dt);
    // Nearer than one tick's travel counts as there: at 180 degrees a second and a tick of 0.02
    // seconds, that is under 3.6 degrees. The item then takes the exact target, so rounding does
    // not add up over many turns.
    const bool arrived = rotator.GetRemaining() < dt * rotator.speed;
    item->SetRotation(arrived ? targets.front() : rotator.current, true);
    if (!arrived)
        return false;
    rotator.Snap(item->rotation);
    targets.erase(targets.begin());
    if (targets.empty())
        return true;
    rotator.SetTarget(targets.front());
    return false;
}

void HOMMinigameCombiRotate::Tick(float dt)
{
    // Runs from the back, so erasing a job does not shift those still to be visited.
    for (size_t at = jobs.size(); at-- > 0;) {
        RotateJob& job = *jobs[at];
        if (!job.info->item || !job.Advance(dt))
            continue;
        // Copied out first, because erasing destroys the job that the reference names.
        CombiSwitchInfo* info = job.info;
        jobs.erase(jobs.begin() + static_cast<std::ptrdiff_t>(at));
        ApplyRotation(info);
    }
    HOMMinigameCombi::Tick(dt);
}

int32_t HOMMinigameCombiRotate::HandleSwitchClick(HOMGameItem* clicked, bool reverse)
{
    HOMItem* item = GetGameItem(clicked);
    const RotateJob* job = FindJob(item);
    // Limits how far clicks run ahead of the picture: with 4 variations a fifth turn can still be
    // queued, and a further click is refused until one has finished.
    if (job && static_cast<int32_t>(job->targets.size()) > job->info->count)
        return 0;
    // Covers the ShowVariation call inside the base's click, which then queues the turn.
    inClick = true;
    const int32_t result = HOMMinigameCombi::HandleSwitchClick(clicked, reverse);
    inClick = false;
    return result;
}

int32_t HOMMinigameCombiRotate::ShowHint(int32_t /*value*/)
{
    if (IsEndEffectActive(false))
        return 0;
    std::vector<CombiSwitchInfo*> wrong;
    // Switches still turning are passed over, so a hint does not add to a queue in progress.
    for (const auto& info : switches)
        if (info->item && !IsSwitchCorrect(info.get()) && !FindJob(info->item))
            wrong.push_back(info.get());
    if (wrong.empty())
        return 0;
    CombiSwitchInfo* info = wrong[math::CrtRand() % wrong.size()];
    if (num::Combination* dial = combinationLock ? FindDial(info) : nullptr) {
        // The dial turns to its next number, against the last turn once one
        // has been made, so that the turn enters the number before it.
        const int32_t next = dial->GetNextTarget();
        const int32_t current = info->current;
        int32_t turn = next - current;
        // With 10 variations, current 2 and next 7, the difference is 5; after a forward turn it
        // becomes -5, the way back round. Before the first turn the plain difference stands.
        if (dial->GetDirection() > 0 && next > current)
            turn -= info->count;
        else if (dial->GetDirection() < 0 && next < current)
            turn += info->count;
        inClick = true;
        // Queued as in a click, so the picture turns. The queued angle comes from next, as current
        // changes further down.
        ShowVariation(info->item, info->name, next);
        inClick = false;
        UpdateCombination(info, turn, -1);
        info->current = next;
        // The dial turned: a hint was given.
        return 2;
    }
    const int32_t steps = StepsToCorrect(info, StepDirection(IndexOf(info) % 2 == 1));
    AddAutomator(HOMMinigameAutomateClicks::Create(this, std::vector<HOMItem*>(static_cast<size_t>(steps), info->item),
                                                   -1.0f, true));
    if (room)
        room->HintItems({info->item});
    return 2;
}

void HOMMinigameCombiRotate::OnComplete()
{
    if (!IsEndEffectActive(false)) {
        std::vector<HOMItem*> clicks;
        for (const auto& info : switches) {
            // Switches with a dial get no clicks; marking the dials solved below settles them.
            if (!info->item || IsSwitchCorrect(info.get()) || FindDial(info.get()))
                continue;
            const int32_t steps = StepsToCorrect(info.get(), StepDirection(IndexOf(info.get()) % 2 == 1));
            // One list for the whole lock, switch after switch: two wrong switches needing 2 and 3
            // steps give five clicks.
            clicks.insert(clicks.end(), static_cast<size_t>(steps), info->item);
        }
        if (!clicks.empty())
            AddAutomator(HOMMinigameAutomateClicks::Create(this, clicks, -1.0f, true));
    }
    if (combinationLock && combinationSet) {
        combinationSet->combinations.MarkAllSolved();
        RefreshDisplays();
    }
}

} // namespace hom
