#pragma once
// The current chapter as the hidden-object save store records it: the
// string value "current" of the group "chapter_info", and the keywords.
#include "hom/tables/story/story_data.h"

namespace hom {

class StoreChapterProgress : public ChapterProgress {
public:
    static constexpr const char* kGroup = "chapter_info";
    static constexpr const char* kCurrent = "current";
    static constexpr const char* kPrevious = "prev";

    std::string StoredChapter() const override;
    int32_t KeywordLevel(const std::string& keyword) const override;
};

// The store's progress, null without a save store.
const ChapterProgress* CurrentChapterProgress();
// The current chapter; null without a store or chapters.
const ChapterInfo* CurrentChapter();

} // namespace hom
