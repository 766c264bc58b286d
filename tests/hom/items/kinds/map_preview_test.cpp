// The travel map's preview hook: a refresh for each new location, none for
// the same one unless forced, and the location left behind kept as the
// previous one, also when the pointer leaves every location.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hom/items/kinds/hom_map_preview.h"

namespace {

// Opaque handles: the hook only compares locations.
const hom::MapAreaInfo* Location(const char* token) { return reinterpret_cast<const hom::MapAreaInfo*>(token); }

const char kA[] = "a";
const char kB[] = "b";

class CountingPreview : public hom::HOMMapPreview {
public:
    CountingPreview() : HOMMapPreview(nullptr) {}
    void Refresh() override { shown.push_back(Current()); }
    std::vector<const hom::MapAreaInfo*> shown;
};

TEST(MapPreviewTest, NewLocationsRefreshAndTheLastOneIsKept)
{
    struct Step {
        const hom::MapAreaInfo* location;
        bool force;
        int refreshes;
        const hom::MapAreaInfo* previous;
    };
    const Step steps[] = {
        {Location(kA), false, 1, nullptr},      // the first location
        {Location(kA), false, 1, nullptr},      // the same again: nothing
        {Location(kA), true, 2, Location(kA)},  // forced: shown again, A kept as well
        {nullptr, false, 3, Location(kA)},      // off every location: A is kept
        {nullptr, false, 3, Location(kA)},
        {Location(kB), false, 4, Location(kA)}, // from none, A stays the previous one
        {Location(kA), false, 5, Location(kB)},
    };
    CountingPreview preview;
    EXPECT_EQ(preview.Current(), nullptr);
    int n = 0;
    for (const Step& step : steps) {
        preview.SetLocation(step.location, step.force);
        EXPECT_EQ(static_cast<int>(preview.shown.size()), step.refreshes) << "step " << n;
        EXPECT_EQ(preview.Current(), step.location) << "step " << n;
        EXPECT_EQ(preview.Previous(), step.previous) << "step " << n;
        ++n;
    }
    EXPECT_EQ(preview.shown.back(), Location(kA)) << "the refresh sees the new location";
    EXPECT_FALSE(preview.IsBusy());
}

} // namespace
