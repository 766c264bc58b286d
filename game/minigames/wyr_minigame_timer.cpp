/*
 * Plays a video clip as the reaction to a right or wrong stop. SetupEntries looks up and hides
 * both clips, OnItemCorrect and OnItemWrong let the base handle the stop and then start a clip
 * through Play, and Tick hides each clip again at its end. The playing flag is raised by Play,
 * cleared by Tick once neither clip is running, and makes IsBusy answer true in between.
 */
#include "game/minigames/wyr_minigame_timer.h"

#include <string>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/items/video/hom_item_video.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"

namespace {

constexpr const char* kLog = "wyr_minigame_timer";

// Missing, hidden, without a video (the item's effect entry) or past its last frame.
bool ClipDone(hom::HOMItemVideo* video)
{
    return !video || !video->IsVisible() || !video->entry || video->IsAtEnd();
}

} // namespace

void WyrMinigameTimer::Register()
{
    hom::HOMMinigameFactory::Instance().Register(kKey, &hom::MakeMinigame<WyrMinigameTimer>, true);
}

WyrMinigameTimer::~WyrMinigameTimer() = default;

hom::HOMItemVideo* WyrMinigameTimer::FindVideo(const char* suffix)
{
    if (!data || !room)
        return nullptr;
    // A row named "clock" looks for "clock_correct" and "clock_wrong".
    const std::string name = data->Name + suffix;
    hom::HOMItem* item = room->FindItem(name, false, nullptr);
    if (!item) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Warning!! Could not locate video '" << name << "' !!";
        return nullptr;
    }
    auto* video = dynamic_cast<hom::HOMItemVideo*>(item);
    // Both the item's kind name and its C++ type must fit. A failure gives null, which Play and
    // Tick accept as no clip.
    if (!util::EqualsNoCase(item->GetKindName(), "video") || !video) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Warning!! Item " << item->name << " is not a video!!";
        return nullptr;
    }
    video->TempInvisible = true;
    video->RefreshVisibility(true);
    return video;
}

void WyrMinigameTimer::SetupEntries()
{
    HOMMinigameTimer::SetupEntries();
    correctVideo = FindVideo("_correct");
    wrongVideo = FindVideo("_wrong");
    playing = false;
}

void WyrMinigameTimer::Play(hom::HOMItemVideo* video)
{
    if (!video)
        return;
    video->TempInvisible = false;
    video->RefreshVisibility(true);
    // Rewound because a clip that has played before may still stand at its end, and ClipDone would
    // then have Tick hide it again right away.
    video->SetAnimationTime(0.0f);
    video->Tick(0.0f);
    playing = true;
}

void WyrMinigameTimer::OnItemCorrect(hom::HOMItem* item, int32_t value, bool playSound)
{
    HOMMinigameTimer::OnItemCorrect(item, value, playSound);
    Play(correctVideo);
}

int32_t WyrMinigameTimer::OnItemWrong(hom::HOMItem* item)
{
    const int32_t answer = HOMMinigameTimer::OnItemWrong(item);
    Play(wrongVideo);
    return answer;
}

void WyrMinigameTimer::Tick(float dt)
{
    HOMMinigameTimer::Tick(dt);
    if (!playing)
        return;
    bool allDone = true;
    for (hom::HOMItemVideo* video : {correctVideo, wrongVideo}) {
        // A hidden or missing clip counts as done, so with one reaction running the other does not
        // hold up the end.
        if (!ClipDone(video)) {
            allDone = false;
            continue;
        }
        if (video && video->IsVisible()) {
            // At its end: hidden until it plays again.
            video->TempInvisible = true;
            video->RefreshVisibility(true);
        }
    }
    if (allDone)
        playing = false;
}

bool WyrMinigameTimer::IsBusy() { return playing || HOMMinigameTimer::IsBusy(); }
