/*
 * Plays an ordered jigsaw in stages by letting only the pieces of currentRound be hinted or count
 * as correct. ParseCustomData and ClaimListEntry read the round numbers from the "|"-separated
 * entry text, the first for pieces and the second for backgrounds. When a piece is reported
 * correct, OnItemCorrectDefault looks at the recorded correct flags and calls NextRound as long as
 * the current round is finished and other pieces still wait. NextRound raises currentRound and
 * swaps the backgrounds to match.
 */
#include "hom/minigames/kinds/jigsaw/hom_minigame_multiround_jigsaw.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_multiround_jigsaw";

struct Part {
    std::string key;
    std::string value;
};

// The parts of a text separated by "|" (empty ones skipped), each split at
// its first "[" and last "]" into key and value.
std::vector<Part> SplitParts(const std::string& text)
{
    std::vector<Part> out;
    size_t start = 0;
    // The test allows start to equal the size, so text ending in "|" gives one last empty part,
    // which is skipped. "Bg|Round[2]" yields {Bg, ""} and {Round, "2"}.
    while (start <= text.size()) {
        const size_t end = text.find('|', start);
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty()) {
            const size_t open = part.find('[');
            const size_t close = part.rfind(']');
            if (open == std::string::npos || close == std::string::npos || close < open)
                out.push_back({part, std::string()});
            else
                out.push_back({part.substr(0, open), part.substr(open + 1, close - open - 1)});
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}

} // namespace

HOMMinigameMultiroundJigsaw::HOMMinigameMultiroundJigsaw(HOMRoom* playRoom) : HOMMinigameOrderedJigsaw(playRoom) {}

HOMMinigameMultiroundJigsaw::~HOMMinigameMultiroundJigsaw() = default;

int32_t HOMMinigameMultiroundJigsaw::RoundOf(const JigsawPiece* piece)
{
    // A record of another type, or a null piece, fails the cast and counts as round 1.
    const auto* staged = dynamic_cast<const MultiroundJigsawPiece*>(piece);
    return staged ? staged->round : 1;
}

// Rounds start at 1 and are played in order: a round below 1 could never
// come, so it is read as 1.
int32_t HOMMinigameMultiroundJigsaw::ReadRound(const std::string& value, const ItemListEntry* entry) const
{
    errno = 0;
    const long parsed = std::strtol(value.c_str(), nullptr, 10);
    // Numbers too large are held at INT_MAX instead of being cut by the cast. Text without digits
    // parses as 0 and, like "-3", falls through to the log line and round 1.
    const int32_t round = errno == ERANGE || parsed > INT_MAX ? INT_MAX : static_cast<int32_t>(std::max(parsed, 0L));
    if (round >= 1)
        return round;
    LOG_MSG(util::MSG_BADDATA, kLog) << "infos/itemlists.lua, item list " << (data ? data->ItemList : std::string())
                                     << ", item " << (entry ? entry->item : std::string()) << ": Round " << value
                                     << " read as 1";
    return 1;
}

bool HOMMinigameMultiroundJigsaw::ParseCustomData(JigsawPiece* piece, const std::string& head, const std::string& args)
{
    auto* staged = dynamic_cast<MultiroundJigsawPiece*>(piece);
    // With an image suffix or a decoy mark in front, the real parts sit inside the brackets, as in
    // "decoy[BlockedBy[a]|Round[2]]", so they are taken from the arguments.
    const bool fromArgs = (customCorrectSprite || util::EqualsNoCase(head, "decoy")) && !args.empty();
    bool decoy = false;
    if (fromArgs) {
        // The head keeps the suffix or the decoy mark; each part is an argument to it.
        decoy = HOMMinigameOrderedJigsaw::ParseCustomData(piece, head, std::string());
        for (const Part& part : SplitParts(args)) {
            if (part.key == "Round") {
                if (staged)
                    staged->round = ReadRound(part.value, piece->entry);
                continue;
            }
            // The part is put back together as "BlockedBy[a]" because the ordered jigsaw splits
            // the arguments into keyword and names itself.
            const std::string text = part.value.empty() ? part.key : part.key + "[" + part.value + "]";
            decoy = HOMMinigameOrderedJigsaw::ParseCustomData(piece, head, text);
        }
        return decoy;
    }
    // The entry's full text is split again, since head and args were cut at the first "[" and last
    // "]": "BlockedBy[a]|Round[2]" would arrive as "BlockedBy" and "a]|Round[2".
    const std::string& whole = piece->entry ? piece->entry->customData : head;
    for (const Part& part : SplitParts(whole)) {
        if (part.key == "Round") {
            if (staged)
                staged->round = ReadRound(part.value, piece->entry);
            continue;
        }
        decoy = HOMMinigameOrderedJigsaw::ParseCustomData(piece, part.key, part.value);
    }
    return decoy;
}

// Returns true only for a background, which is then kept out of the pieces. All parts are read
// before deciding, so "Round[2]|Bg" and "Bg|Round[2]" mean the same.
bool HOMMinigameMultiroundJigsaw::ClaimListEntry(HOMItem* item, const ItemListEntry* entry)
{
    if (!item || !entry)
        return false;
    bool background = false;
    int32_t round = 1;
    for (const Part& part : SplitParts(entry->customData)) {
        if (part.key == "Bg")
            background = true;
        else if (part.key == "Round")
            round = ReadRound(part.value, entry);
    }
    if (!background)
        return false;
    backgrounds.push_back({item, round});
    // SetVisible refreshes the item and records it in the item save data.
    item->SetVisible(round == 1);
    return true;
}

bool HOMMinigameMultiroundJigsaw::CanHintPiece(JigsawPiece* piece)
{
    return RoundOf(piece) == currentRound && HOMMinigameOrderedJigsaw::CanHintPiece(piece);
}

bool HOMMinigameMultiroundJigsaw::IsPieceCorrect(JigsawPiece* piece)
{
    // This is false for pieces of earlier rounds too, even when they are placed; code that needs
    // to know what has been placed must read piece->correct.
    return RoundOf(piece) == currentRound && HOMMinigameOrderedJigsaw::IsPieceCorrect(piece);
}

void HOMMinigameMultiroundJigsaw::OnItemCorrectDefault(HOMItem* item, bool playSound)
{
    HOMMinigameOrderedJigsaw::OnItemCorrectDefault(item, playSound);
    // A round without pieces of its own is passed over, so a gap in the
    // numbering cannot strand the player.
    int32_t lastRound = currentRound;
    // The highest round among pieces with an item bounds the loop below, so currentRound cannot
    // run past it.
    for (const JigsawPiece* piece : pieces)
        if (piece->item)
            lastRound = std::max(lastRound, RoundOf(piece));
    while (currentRound < lastRound) {
        // A round without pieces keeps roundDone true. With pieces only in rounds 1 and 3,
        // finishing round 1 moves to 2, finds nothing to wait for, and moves on to 3.
        bool roundDone = true;
        bool othersLeft = false;
        for (const JigsawPiece* piece : pieces) {
            if (!piece->item || piece->decoy)
                continue;
            if (RoundOf(piece) == currentRound)
                roundDone = roundDone && piece->correct;
            else if (!piece->correct)
                othersLeft = true;
        }
        // With no other piece left to place the round stays as it is, so the last background
        // remains on show.
        if (!roundDone || !othersLeft)
            return;
        NextRound();
    }
}

void HOMMinigameMultiroundJigsaw::NextRound()
{
    // The count goes up first because the comparisons below are made against the new round.
    // Backgrounds already in the right state get no action.
    ++currentRound;
    for (const Background& background : backgrounds) {
        if (!background.item)
            continue;
        const bool visible = background.item->IsVisible();
        if (visible && background.round != currentRound)
            background.item->RunAction("HIDE_ITEM");
        else if (!visible && background.round == currentRound)
            background.item->RunAction("SHOW_ITEM");
    }
}

void HOMMinigameMultiroundJigsaw::OnComplete()
{
    if (IsEndEffectActive(false))
        FinishEndEffect(true);
    else
        Solve();
}

} // namespace hom
