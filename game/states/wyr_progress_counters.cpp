/*
 * Feeds two achievement counters, one for first visits to rooms and one for finished chapters.
 * Room entries are reported by a direct call, while chapters are noticed through the checkpoint
 * manager's completion event, subscribed to for as long as an object of the class lives.
 */
#include "game/states/wyr_progress_counters.h"

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/util/string_utils.h"
#include "hom/checkpoint/checkpoint_data.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/save/room_save_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/story/story_data.h"

namespace {

// The achievement keyword that notes a chapter as counted, so that a
// checkpoint completed after the chapter was done does not count it again.
std::string CountedKeyword(const std::string& chapter) { return "chapter_done_" + chapter; }

Achievements* GameAchievements()
{
    GameApp* app = GameApp::Get();
    return app ? app->achievements.get() : nullptr;
}

bool IsChapter(const std::string& name)
{
    // Checkpoint groups that match no chapter name, whatever the case, are left out of the chapter
    // count.
    for (const hom::ChapterInfo* chapter : hom::ChapterData::Get().Chapters())
        if (chapter && util::EqualsNoCase(chapter->Name, name))
            return true;
    return false;
}

} // namespace

WyrProgressCounters::WyrProgressCounters()
{
    // The handler is static and ignores its self argument; the object's address is what the
    // destructor unsubscribes by.
    hom::HOMCheckpointManager::Get().completedEvent.Subscribe(this, &OnCheckpointCompleted, nullptr);
}

WyrProgressCounters::~WyrProgressCounters() { hom::HOMCheckpointManager::Get().completedEvent.Unsubscribe(this); }

bool WyrProgressCounters::IsNewRoom(const std::string& room)
{
    const hom::RoomInfo* record = hom::RoomData::Get().Find(room);
    return record && hom::HOMRoomSaveData::Get().IsRoomNew(record);
}

void WyrProgressCounters::OnRoomEntered(bool firstEntry)
{
    if (Achievements* achievements = GameAchievements(); achievements && firstEntry)
        achievements->IncCounter(kRoomsVisited);
}

void WyrProgressCounters::OnCheckpointCompleted(checkpoint::CheckpointInfo* info, void*, void*)
{
    Achievements* achievements = GameAchievements();
    if (!achievements || !info || !IsChapter(info->Group))
        return;
    const std::string counted = CountedKeyword(info->Group);
    // In a chapter of three checkpoints the first two completions stop here because the group is
    // not done. The third passes and sets the keyword, which stops any later completion in that
    // chapter.
    if (achievements->TestKeyword(counted) || !hom::HOMCheckpointManager::Get().IsGroupDone(info->Group, false))
        return;
    achievements->SetKeyword(counted);
    achievements->IncCounter(kChaptersDone);
}
