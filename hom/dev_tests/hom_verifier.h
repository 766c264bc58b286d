#pragma once
// The verifier of the data test: the findings it collects while every room
// is loaded and every minigame opened (missing rooms, unplaced items,
// missing sprites, cutscenes and texts, minigame checks, names that do not
// match their room, inventory items without icons) and the sorted report
// it writes. Findings, the rooms already examined and the items seen in
// rooms or minigame item lists last until the program exits, so a second
// test reports the earlier findings again without examining a room twice.
// One instance, reached through Get; main thread only.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace hom {

class HOMItem;
struct ItemInfo;
struct RoomInfo;

class HOMRoomLoader {
public:
    enum Kind : int32_t {
        kMissingRoom = 0,
        kUnplacedItem = 1,
        kMissingSprite = 2,
        kMissingCutscene = 3,
        kMinigameCheck = 4,
        kMissingText = 5,
        kItemNameNotRoom = 6,
        kMissingIcons = 7,
        kKindCount = 8,
    };
    struct Entry {
        std::string text;
        int32_t kind = 0;
    };

    static HOMRoomLoader& Get();

    static const char* GetKindHeading(int32_t kind);
    // By kind, then by text byte by byte.
    static bool EntryLess(const Entry* a, const Entry* b);

    void AddEntry(int32_t kind, const std::string& text);
    void AddRoomLoadError(const RoomInfo& room);
    // Every sprite item's picture and every cutscene or video item's script
    // of a loaded room; a room examined before is passed over. True always.
    bool CheckRoomItems(const RoomInfo* room, const std::vector<HOMItem*>& items);
    // The items' descriptions, tooltips and hints in the English text table.
    void CheckLocalization();
    // Items seen in no room and no minigame item list that no item or
    // minigame gives either; inventory items among them need both icons.
    void CheckUnplacedItems();
    // The report: a frame of rules around the findings, sorted, under the
    // heading of their kind, with empty lines between the kinds.
    std::vector<std::string> ReportLines() const;

    // Written in front of headings, twice in front of entries.
    std::string prefix;
    std::vector<std::unique_ptr<Entry>> entries;
    std::set<const ItemInfo*> placedItems;
    std::set<const RoomInfo*> visitedRooms;
    std::vector<std::string> obtainableNames;

private:
    HOMRoomLoader() = default;
};

// A kind-4 finding, for the minigames' own data checks.
void AppendNamedEntry(const std::string& text);
// The item of that name, when the item table has it, counts as placed.
void AddItemDataEntry(const std::string& name);

} // namespace hom
