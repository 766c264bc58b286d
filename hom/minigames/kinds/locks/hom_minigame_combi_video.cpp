/*
 * Runs a chain of videos that checks the switches one by one. StartSequence judges the first
 * switch and plays its video; the registry's animation signal reports the end to VideoFinished,
 * which lets AdvanceSequence hide it and play the next, stop after a wrong one, or set the won
 * flag after the last. The index of the current video, together with that flag, decides whether
 * clicks, hints and resets are accepted. The lock must be subscribed to the signal, from Open to
 * Close, for the chain to move on.
 */
#include "hom/minigames/kinds/locks/hom_minigame_combi_video.h"

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/developer_policy.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_combi_video";

// The chain's progress lines are for developers only.
bool LogsChain()
{
    // Without a policy object nothing is logged.
    HOMDeveloperPolicy* policy = HOMDeveloperPolicy::Get();
    return policy && policy->LogsDeveloperMessages();
}

} // namespace

void RegisterCombiVideo(HOMMinigameFactory& factory)
{
    factory.Register("combi_video", &MakeMinigame<HOMMinigameCombiVideo>, true);
}

// The channel holds a raw pointer to this lock, so the subscription must end with it, even if
// Close was not called.
HOMMinigameCombiVideo::~HOMMinigameCombiVideo() { Listen(false); }

void HOMMinigameCombiVideo::Listen(bool on)
{
    // Repeated calls do nothing, so Close followed by the destructor unsubscribes only once.
    if (on == listening_)
        return;
    listening_ = on;
    auto& channel = HOMItemRegistry::Get().Event(HOMItemRegistry::kAnimationSignal);
    if (on)
        channel.Subscribe(this, &VideoFinished, nullptr);
    else
        channel.Unsubscribe(this);
}

void HOMMinigameCombiVideo::ReadSettings()
{
    HOMMinigameCombi::ReadSettings();
    lockCorrect = false;
}

bool HOMMinigameCombiVideo::ParseKindEntry(const ItemListEntry& entry)
{
    if (entry.customData.empty())
        return false;
    std::string head;
    std::string inner;
    util::SplitBrackets(entry.customData, head, inner, '[', ']');
    if (util::EqualsNoCase(head, "starter")) {
        // A later starter entry replaces an earlier one, even with null when its item is missing.
        starter = room ? room->FindItem(entry.item, false, nullptr) : nullptr;
        if (!starter)
            LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find starter item '" << entry.item << "' in room!!";
        return true;
    }
    if (!util::EqualsNoCase(head, "video"))
        return false;
    HOMItem* video = room ? room->FindItem(entry.item, false, nullptr) : nullptr;
    if (!video) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Item '" << entry.item << "' does not exist in room!!";
        return true;
    }
    if (!util::EqualsNoCase(video->GetKindName(), "video")) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Item '" << entry.item << "' is not a video layer!!";
        return true;
    }
    const std::vector<std::string> parts = util::Tokenize(inner, ":");
    // For example, video[dial:good:bad] has three parts: the switch dial, its correct video good
    // and its wrong video bad. Two or four parts are refused.
    if (parts.size() != 3) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Error: parameters for combi video should be video[item:correct:wrong], not '"
                                         << entry.customData << "' !!";
        return true;
    }
    // The room needs no test here, since the video item was found in it.
    HOMItem* switchItem = room->FindItem(parts[0], false, nullptr);
    if (!switchItem) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find item in room '" << parts[0] << "' !!";
        return true;
    }
    // The layer stays hidden until its turn comes. Records are played in the order in which their
    // entries are read.
    video->SetVisible(false);
    videos.push_back(VideoSwitchInfo{video, switchItem, parts[1], parts[2]});
    return true;
}

void HOMMinigameCombiVideo::Open()
{
    HOMMinigameCombi::Open();
    Listen(true);
}

void HOMMinigameCombiVideo::Close()
{
    // Listening stops before the base closes, so no signal can advance the chain during the
    // closing.
    Listen(false);
    HOMMinigameCombi::Close();
}

bool HOMMinigameCombiVideo::IsVideoSwitchCorrect(size_t index)
{
    CombiSwitchInfo* info = index < videos.size() ? FindSwitch(videos[index].switchItem) : nullptr;
    // An index past the end has no switch either and also counts as right.
    return !info || IsSwitchCorrect(info);
}

void HOMMinigameCombiVideo::PlayVideo(size_t index, bool correct)
{
    VideoSwitchInfo& record = videos[index];
    record.video->SetVisible(true);
    record.video->SetImage(correct ? record.correctVideo : record.wrongVideo);
    // The verdict is taken when the video starts and kept until it ends; AdvanceSequence doesn't
    // look at the switch again.
    wrongPlaying = !correct;
}

void HOMMinigameCombiVideo::StartSequence()
{
    // Both the starter and OnComplete lead here, so a chain that is running or already won must
    // not start over.
    if (won || currentIndex >= 0 || videos.empty())
        return;
    const bool correct = IsVideoSwitchCorrect(0);
    PlayVideo(0, correct);
    currentIndex = 0;
    if (LogsChain())
        LOG_MSG(util::MSG_COMMENT, kLog) << "Starting video sequence, first switch '" << videos[0].switchItem->name
                                         << (correct ? "' is correct!!" : "' is wrong!!");
}

void HOMMinigameCombiVideo::VideoFinished(HOMItem* item, void* self, void*)
{
    // Only the end of the video playing now moves the chain on: the channel
    // also carries other items' animation signals.
    auto* lock = static_cast<HOMMinigameCombiVideo*>(self);
    // An index of -1 turns into a huge number here, which the range test below would refuse as
    // well.
    const size_t playing = static_cast<size_t>(lock->currentIndex);
    if (lock->IsChainRunning() && item && playing < lock->videos.size() && lock->videos[playing].video == item)
        lock->AdvanceSequence(playing);
}

// With three right switches the index goes 0, 1, 2 and then 3, where the lock is won. If the
// second is wrong, its video still plays to the end, and then the index falls back to -1 and a new
// start is possible.
void HOMMinigameCombiVideo::AdvanceSequence(size_t index)
{
    currentIndex = static_cast<int32_t>(index) + 1;
    if (wrongPlaying) {
        videos[index].video->SetVisible(false);
        currentIndex = -1;
        wrongPlaying = false;
        if (LogsChain())
            LOG_MSG(util::MSG_COMMENT, kLog) << "Video sequence ended!!";
        return;
    }
    const size_t next = index + 1;
    if (next < videos.size()) {
        const bool correct = IsVideoSwitchCorrect(next);
        // The old video is hidden before the next is shown; in the other order, two records
        // sharing one layer would leave it invisible.
        videos[index].video->SetVisible(false);
        PlayVideo(next, correct);
        if (LogsChain())
            LOG_MSG(util::MSG_COMMENT, kLog) << "Next sequence '" << videos[next].switchItem->name
                                             << (correct ? "' correct!!" : "' wrong!!");
        return;
    }
    // The index stays past the last record and the last video stays visible until a reset.
    won = true;
    if (LogsChain())
        LOG_MSG(util::MSG_COMMENT, kLog) << "Video sequence ended... WIN GAME!!";
}

bool HOMMinigameCombiVideo::IsRoundComplete() { return won && HOMMinigameCombi::IsRoundComplete(); }

void HOMMinigameCombiVideo::OnComplete()
{
    HOMMinigameCombi::OnComplete();
    // Solving the switches only starts the chain. If it has been won already, this call changes
    // nothing.
    StartSequence();
}

void HOMMinigameCombiVideo::Reset(const MinigameResetItem* record)
{
    HOMMinigameCombi::Reset(record);
    // The reset may find any of the layers visible, including the last one of a won chain, so all
    // are hidden.
    for (const VideoSwitchInfo& video : videos)
        video.video->SetVisible(false);
    currentIndex = -1;
    won = false;
    wrongPlaying = false;
}

int32_t HOMMinigameCombiVideo::OnItemClick(HOMGameItem* clicked)
{
    // Clicks stay blocked after the win too, not just while a video plays.
    if (currentIndex >= 0 || won)
        return kClickSwallowed;
    // The starter is checked before the switches, so a click on it never turns one. A missing
    // starter matches no click.
    if (HOMItem* item = GetGameItem(clicked); item && item == starter) {
        StartSequence();
        return 1;
    }
    return HandleSwitchClick(clicked, false);
}

int32_t HOMMinigameCombiVideo::ShowHint(int32_t value)
{
    if (currentIndex >= 0 || won)
        return kClickSwallowed;
    return HOMMinigameCombi::ShowHint(value);
}

bool HOMMinigameCombiVideo::IsBusy() { return IsChainRunning() || HOMMinigameCombi::IsBusy(); }

bool HOMMinigameCombiVideo::IsItemBusy(HOMItem* item, int32_t value)
{
    return IsChainRunning() || HOMMinigameCombi::IsItemBusy(item, value);
}

bool HOMMinigameCombiVideo::CanReset()
{
    // A chain stopped by a wrong video has the index back at -1, so a reset is possible again.
    return currentIndex < 0 && !won && SupportsReset() && !IsEndEffectActive(false);
}

} // namespace hom
