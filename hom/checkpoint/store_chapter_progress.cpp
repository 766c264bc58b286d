/*
 * Reads chapter progress from the save store, looking the store up afresh on each call. Without a
 * store, the chapter is empty and keyword levels are 0.
 */
#include "hom/checkpoint/store_chapter_progress.h"

#include "hom/save/hom_game_rms.h"

namespace hom {

std::string StoreChapterProgress::StoredChapter() const
{
    std::string value;
    HOMGameRMS* store = HOMGameRMS::Get();
    if (store)
        store->GetStringData().Get(kGroup, kCurrent, &value, nullptr, nullptr, GenStringData::kKeep);
    return value;
}

int32_t StoreChapterProgress::KeywordLevel(const std::string& keyword) const
{
    HOMGameRMS* store = HOMGameRMS::Get();
    return store ? store->GetKeywordLevel(keyword) : 0;
}

const ChapterProgress* CurrentChapterProgress()
{
    static const StoreChapterProgress progress;
    // The shared object keeps no state of its own, so the pointer stays usable if the store is
    // replaced.
    return HOMGameRMS::Get() ? &progress : nullptr;
}

const ChapterInfo* CurrentChapter() { return ChapterData::Get().GetCurrentChapter(CurrentChapterProgress()); }

} // namespace hom
