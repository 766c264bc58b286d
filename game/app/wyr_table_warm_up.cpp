/*
 * Makes each design table load by calling Get on its singleton through one flat array of function
 * pointers. The only state is next_, the index of the first table still unread, so reading by
 * shares and reading the rest advance the same cursor and can follow each other freely. The share
 * size comes from the array's length, so a table added to the array needs no other change here.
 */
#include "game/app/wyr_table_warm_up.h"

#include <algorithm>
#include <iterator>

#include "engine/guide/guide_data.h"
#include "engine/tutorial/tutorial_data.h"
#include "game/data/wyr_data.h"
#include "hom/tables/action_data.h"
#include "hom/tables/effects/complex_gears_data.h"
#include "hom/tables/effects/complex_light_data.h"
#include "hom/tables/effects/unified_environment_data.h"
#include "hom/tables/items/combination_data.h"
#include "hom/tables/items/difficulty_set.h"
#include "hom/tables/items/interactive_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/items/prerequisite_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/minigames/recipe_data.h"
#include "hom/tables/presentation/noninteractive_scenes_data.h"
#include "hom/tables/presentation/presentation_data.h"
#include "hom/tables/presentation/sound_data.h"
#include "hom/tables/presentation/video_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/story/help_data.h"
#include "hom/tables/story/hint_data.h"
#include "hom/tables/story/story_data.h"

namespace {

// Gives unrelated table types one plain function signature, so that they fit in one array. The
// result of Get is dropped because only the read behind the first call matters here.
template <typename Table> void Read() { Table::Get(); }

using ReadTable = void (*)();

// The items and rooms first: every other table names them.
constexpr ReadTable kTables[] = {
    &Read<hom::ItemData>,
    &Read<hom::RoomData>,
    &Read<hom::ItemStateData>,
    &Read<hom::RoomFrameData>,
    &Read<hom::ZoomData>,
    &Read<hom::ScrollData>,
    &Read<hom::ItemListData>,
    &Read<hom::ItemGroupData>,
    &Read<hom::InventoryGroupData>,
    &Read<hom::CombinationData>,
    &Read<hom::RecipeData>,
    &Read<hom::ComboItemAnimData>,
    &Read<hom::ItemAnimData>,
    &Read<hom::PrerequisiteData>,
    &Read<hom::HOHintPrerequisiteData>,
    &Read<hom::InteractiveItemData>,
    &Read<hom::InteractiveSceneData>,
    &Read<hom::LayoutItemLinkData>,
    &Read<hom::ItemSoundData>,
    &Read<hom::SimpleSoundMapData>,
    &Read<hom::AmbientData>,
    &Read<hom::ActionData>,
    &Read<hom::ActionTriggerData>,
    &Read<hom::ActionEffectData>,
    &Read<hom::ActionSequenceData>,
    &Read<hom::HintData>,
    &Read<hom::GlobalHintData>,
    &Read<hom::HintActionData>,
    &Read<hom::HelpData>,
    &Read<guide::GuideEntryData>,
    &Read<guide::GuideChapterData>,
    &Read<guide::GuideImageData>,
    &Read<hom::ChapterData>,
    &Read<hom::GoalData>,
    &Read<hom::JournalData>,
    &Read<hom::StorySummaryData>,
    &Read<hom::MinigameData>,
    &Read<hom::MinigameTransitionData>,
    &Read<hom::MinigameIndicatorData>,
    &Read<hom::CombiLockDisplayData>,
    &Read<hom::RoomTransitionData>,
    &Read<hom::EffectData>,
    &Read<hom::SnowData>,
    &Read<hom::EyesFXData>,
    &Read<hom::CursorFXData>,
    &Read<vfx::VFXUniEnvData>,
    &Read<hom::ComplexGearsData>,
    &Read<hom::ComplexLightData>,
    &Read<hom::VideoAnimData>,
    &Read<hom::NonInteractiveScenesData>,
    &Read<hom::VideoOverlayData>,
    &Read<hom::VideoSyncData>,
    &Read<hom::HOMDifficultySet>,
    &Read<tutorial::TutorialData>,
    &Read<WyrCollectiblesData>,
    &Read<WyrInkblotTransitionData>,
    &Read<JournalCharactersData>,
};

} // namespace

size_t WyrTableWarmUp::TableCount() { return std::size(kTables); }

// Rounds up so that kShares calls cover the whole array: 57 tables give (57 + 2) / 3 = 19 a share,
// and 58 would give 20, read as 20, 20 and 18. Rounding down would leave one of the 58 unread.
size_t WyrTableWarmUp::ShareSize() { return (TableCount() + kShares - 1) / kShares; }

size_t WyrTableWarmUp::ReadShare()
{
    // The clamp shortens the last share and, once everything is read, makes end equal to next_, so
    // a further call returns 0.
    const size_t end = std::min(TableCount(), next_ + ShareSize());
    // Counted before the loop, which moves next_ up to end.
    const size_t read = end - next_;
    while (next_ < end)
        kTables[next_++]();
    return read;
}

void WyrTableWarmUp::ReadRest()
{
    // ReadShare returns 0 only when no table is left, which ends the loop.
    while (ReadShare() > 0) {
    }
}
