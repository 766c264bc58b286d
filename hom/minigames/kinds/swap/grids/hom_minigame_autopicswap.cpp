/*
 * Cuts a randomly chosen picture into a grid of sprite tiles and runs its own sequence of rounds
 * on top of the swap base. SetupRound clears the old tiles, sorts the item list into anchors and
 * candidate pictures, and has BuildPicture add tiles to the room and matching piece records. Open
 * builds the first round before the base opens. A solved round that is not the last raises
 * nextRoundPending, and Tick builds and arranges the next one when nothing is busy. Close takes
 * the tiles out again.
 */
#include "hom/minigames/kinds/swap/grids/hom_minigame_autopicswap.h"

#include <algorithm>
#include <cmath>

#include "engine/math/crt_rand.h"
#include "engine/num/param_set.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/util/string_format.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/kinds/swap/grids/hom_item_swap_piece.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_autopicswap";

// A tile count of the row: at least 2, at most the bound (logged).
int32_t TileCount(const std::string& game, const char* key, float value)
{
    // The clamp comes before the cast because converting a float outside the int range is
    // undefined. The fraction is cut off: 4.9 gives 4, 40 is logged and gives 32, while 1 or a NaN
    // gives 2 without a message.
    const int32_t wanted = std::isfinite(value) ? static_cast<int32_t>(std::clamp(value, -1e6f, 1e6f)) : 2;
    const int32_t kept = std::clamp(wanted, 2, HOMMinigameAutoPicSwap::kMaxTiles);
    if (wanted > HOMMinigameAutoPicSwap::kMaxTiles)
        LOG_MSG(util::MSG_BADDATA, kLog) << "infos/minigames.lua, minigame " << game << ": " << key << " "
                                         << wanted << " kept to " << kept;
    return kept;
}

// The tile goes to the room, which lists it from here on; the returned pointer is for immediate
// adjustments such as SetActive. ClearPictures later finds the tile through the room's list, so no
// separate list of tiles is kept.
HOMItemSwapPiece* AddTile(HOMRoom* room, const std::string& name, const std::string& image, const math::Vec2& at,
                          const math::Vec2& size, int32_t layer, float uL, float vT, float uR, float vB)
{
    auto* tile = new HOMItemSwapPiece(room);
    tile->InitInRect(name, image, at, size, layer, std::string());
    tile->SetTextureRect(uL, vT, uR, vB);
    room->AddItem(tile);
    return tile;
}

} // namespace

void RegisterAutoPicSwap(HOMMinigameFactory& factory)
{
    factory.Register("autopicswap", &MakeMinigame<HOMMinigameAutoPicSwap>, true);
}

HOMMinigameAutoPicSwap::HOMMinigameAutoPicSwap(HOMRoom* playRoom) : HOMMinigameSwapBase(playRoom) {}

HOMMinigameAutoPicSwap::~HOMMinigameAutoPicSwap() = default;

void HOMMinigameAutoPicSwap::ReadSettings()
{
    HOMMinigameSwapBase::ReadSettings();
    const float wanted = GetCustomValue("Border", 0.0f);
    // Border is the share of the whole picture taken by both opposite edges together, so 0.2
    // leaves 0.1 on each side. The cap of 0.5 keeps at least half of each dimension for the tiles.
    border = std::isfinite(wanted) ? std::clamp(wanted, 0.0f, 0.5f) : 0.0f;
    width = TileCount(GetName(), "Width", GetCustomValue("Width", 4.0f));
    height = TileCount(GetName(), "Height", GetCustomValue("Height", 4.0f));
    // The tiles lie in a plain grid: no alignment, no layout turns.
    alignment = 0;
    useLayoutRotate = false;
}

// Without data the count is 0, which EntryInRound treats like a single round: its range test is
// skipped and each entry is accepted.
void HOMMinigameAutoPicSwap::SetupPieces() { roundCount = data ? data->Rounds : 0; }

bool HOMMinigameAutoPicSwap::CanSwapPieces(SWAPPIECE_INFO*, SWAPPIECE_INFO*) { return true; }

// --- Rounds -------------------------------------------------------------------------------------------

bool HOMMinigameAutoPicSwap::EntryInRound(const ItemListEntry& entry) const
{
    // A missing or reversed range means the entry fits any round. Otherwise the range is 1-based
    // and inclusive while roundIndex starts at 0: a range of 2 to 3 matches roundIndex 1 and 2.
    if (entry.roundMin <= 0 || entry.roundMax < entry.roundMin || roundCount <= 1)
        return true;
    return entry.roundMin <= roundIndex + 1 && roundIndex + 1 <= entry.roundMax;
}

bool HOMMinigameAutoPicSwap::IsRoundInRange(int32_t first, int32_t last)
{
    if (first <= 0 || last < first || roundCount <= 1)
        return true;
    return first <= roundIndex + 1 && roundIndex + 1 <= last;
}

int32_t HOMMinigameAutoPicSwap::GetRound() { return roundIndex + 1; }

// The requested round is ignored; Open and Tick are what move this kind from round to round.
bool HOMMinigameAutoPicSwap::StartRound(int32_t) { return false; }

// Pictures are built only after the whole list has been read, so an anchor counts even when it
// stands after the pictures. A round without an anchor keeps the basePos and baseLayer set
// earlier.
void HOMMinigameAutoPicSwap::SetupRound(int32_t round)
{
    roundIndex = round;
    ClearPictures();
    if (!itemList)
        return;
    std::vector<const ItemListEntry*> candidates;
    for (const ItemListEntry& entry : itemList->entries) {
        if (!EntryInRound(entry))
            continue;
        if (!entry.customData.empty()) {
            std::string tag;
            std::string value;
            util::SplitBrackets(entry.customData, tag, value, '[', ']');
            // A consumed entry is no picture. Custom data that HandleListEntry does not recognise
            // leaves the entry among the candidates.
            if (HandleListEntry(entry.item, tag, value))
                continue;
        }
        candidates.push_back(&entry);
    }
    if (candidates.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "No valid nodes available for minigame '" << GetName()
                                         << "' during round " << round + 1 << " !!";
        return;
    }
    // A derived kind may place several candidates itself; when SetupBases returns false, one
    // random candidate becomes the round's picture.
    if (!SetupBases(candidates))
        BuildPicture(*candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()]);
}

void HOMMinigameAutoPicSwap::Open()
{
    roundIndex = 0;
    nextRoundPending = false;
    SetupRound(0);
    HOMMinigameSwapBase::Open();
}

void HOMMinigameAutoPicSwap::Solve()
{
    // With three rounds, roundIndex 0 and 1 lead to a next round and 2 ends the game. A skip ends
    // it from any round.
    if (skipped || roundIndex >= roundCount - 1) {
        HOMMinigameSwapBase::Solve();
        return;
    }
    // Raised before OnRoundSolved, so a completeness query made during that call already gets
    // false.
    nextRoundPending = true;
    OnRoundSolved(false, true);
}

bool HOMMinigameAutoPicSwap::IsRoundComplete()
{
    // The solved tiles still stand while the next round waits, and without this test they would
    // count as a completed round again.
    if (nextRoundPending)
        return false;
    return HOMMinigameSwapBase::IsRoundComplete();
}

void HOMMinigameAutoPicSwap::Tick(float dt)
{
    HOMMinigameSwapBase::Tick(dt);
    // The old tiles stay until the base is no longer busy, since SetupRound removes them from the
    // room.
    if (!nextRoundPending || IsBusy())
        return;
    nextRoundPending = false;
    SetupRound(roundIndex + 1);
    // Open leaves the first round to the base; here the base is already open, so the new tiles
    // must be arranged explicitly.
    ArrangePieces();
}

void HOMMinigameAutoPicSwap::Close()
{
    HOMMinigameSwapBase::Close();
    ClearPictures();
    // Dropping a pending round keeps a later Tick from building tiles for a closed game.
    nextRoundPending = false;
}

// --- Pictures -----------------------------------------------------------------------------------------

bool HOMMinigameAutoPicSwap::HandleListEntry(const std::string& itemName, const std::string& tag,
                                             const std::string&)
{
    if (!util::EqualsNoCase(tag, "base"))
        return false;
    const HOMItem* anchor = room ? room->FindItem(itemName, false, nullptr) : nullptr;
    if (!anchor) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find item '" << itemName << "' in room!!";
        // Still consumed, or the anchor's name would be tried as a picture; the previous position
        // and layer stay in force.
        return true;
    }
    basePos = anchor->GetPos(true);
    baseLayer = anchor->layer - 1;
    return true;
}

void HOMMinigameAutoPicSwap::BuildPicture(const ItemListEntry& entry)
{
    if (!room)
        return;
    num::ParamSet params;
    params.Parse(entry.params, true);
    // The entry's own pos and layer win over the anchor, whose values serve as defaults.
    math::Vec2 pos = params.GetVec2("pos", basePos.x, basePos.y);
    const int32_t layer = params.GetInt("layer", baseLayer);
    const std::string& name = entry.item;

    // The picture as the tiles load it: an image file from the room's
    // folder, any other name from the sprite sets.
    ui::UISprite sprite;
    sprite.Create(name.find('.') == std::string::npos ? name : room->folder + "/" + name, {0.0f, 0.0f}, {1.0f, 1.0f},
                  false);
    math::Vec2 size = sprite.HasImage() ? sprite.GetScaledSize(1.0f) : math::Vec2();
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Unable to use '" << name << "' for autopicswap, image is not valid!!";
        return;
    }
    float uL = sprite.uvMin.x;
    float vT = sprite.uvMin.y;
    float uR = sprite.uvMax.x;
    float vB = sprite.uvMax.y;

    if (border > 0.0f) {
        // The frame is four strips, with the corners belonging to top and bottom. For a 0.4 by 0.4
        // picture and Border 0.2, inner is 0.32 and t is 0.04, so top is 0.4 by 0.04 and left is
        // 0.04 by 0.32. The strips start inactive and get no piece record, so they take no part in
        // the swapping.
        const math::Vec2 inner = size * (1.0f - border);
        const math::Vec2 t = (size - inner) * 0.5f;
        const float bu = (uR - uL) * border * 0.5f;
        const float bv = (vB - vT) * border * 0.5f;
        const math::Vec2 side{t.x, size.y - 2.0f * t.y};
        AddTile(room, name + "_border_top", name, pos, {size.x, t.y}, layer, uL, vT, uR, vT + bv)->SetActive(false);
        AddTile(room, name + "_border_bottom", name, {pos.x, pos.y + t.y + inner.y}, {size.x, t.y}, layer, uL,
                vB - bv, uR, vB)
            ->SetActive(false);
        AddTile(room, name + "_border_left", name, {pos.x, pos.y + t.y}, side, layer, uL, vT + bv, uL + bu, vB - bv)
            ->SetActive(false);
        AddTile(room, name + "_border_right", name, {pos.x + t.x + inner.x, pos.y + t.y}, side, layer, uR - bu,
                vT + bv, uR, vB - bv)
            ->SetActive(false);
        // From here on position, size and texture window describe the inner area; all three must
        // shrink alike or the tiles would show a shifted image.
        pos = pos + t;
        uL += bu;
        uR -= bu;
        vT += bv;
        vB -= bv;
        size = inner;
    }

    const math::Vec2 tile{size.x / static_cast<float>(width), size.y / static_cast<float>(height)};
    const float du = uR - uL;
    const float dv = vB - vT;
    // Records are added row by row, so within one picture the tile at column c, row r has index r
    // * width + c. With a window of 0.1 to 0.9 and width 4, column 1 shows 0.3 to 0.5. Names count
    // from 1, so that tile in the top row ends in "2_1".
    for (int32_t r = 0; r < height; ++r)
        for (int32_t c = 0; c < width; ++c) {
            const std::string tileName = util::Format("%s_autopicswap%d_%d", name.c_str(), c + 1, r + 1);
            const float fc = static_cast<float>(c);
            const float fr = static_cast<float>(r);
            HOMItemSwapPiece* piece =
                AddTile(room, tileName, name, {pos.x + fc * tile.x, pos.y + fr * tile.y}, tile, layer,
                        uL + fc / static_cast<float>(width) * du, vT + fr / static_cast<float>(height) * dv,
                        uL + (fc + 1.0f) / static_cast<float>(width) * du,
                        vT + (fr + 1.0f) / static_cast<float>(height) * dv);
            piece->SetActive(true);
            AddPiece(tileName, &entry);
        }
    room->SortItems(true);
}

void HOMMinigameAutoPicSwap::ClearPictures()
{
    if (room) {
        // Gathered first, so that removals do not disturb the walk over the room's list. The test
        // finds tiles by kind, frame strips included, not by piece record.
        std::vector<HOMItem*> tiles;
        for (HOMItem* item : room->items)
            if (item && item->GetKindName() == "sprite" && item->HasNamedPart(HOMItemSwapPiece::kKind))
                tiles.push_back(item);
        for (HOMItem* item : tiles) {
            // The animator must let go of the item before the room removes it.
            if (itemAnim)
                itemAnim->ForgetItem(item, 0);
            room->RemoveItem(item, true);
        }
    }
    DeletePieces();
}

} // namespace hom
