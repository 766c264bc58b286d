/*
 * Holds pieces back until the items they name have been placed. ParseCustomData fills a piece's
 * blockedBy list, CanHintPiece and IsPieceCorrect refuse the piece while that list has entries,
 * and UnblockBy takes a placed item's name out of the lists. UnblockBy runs both when the player
 * places a piece and when OnComplete places them automatically. OnItemWrong calls the base check
 * directly to tell a piece dropped home too early from one dropped in the wrong place.
 */
#include "hom/minigames/kinds/jigsaw/hom_minigame_ordered_jigsaw.h"

#include <algorithm>
#include <memory>

#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_automators.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_ui.h"

namespace hom {

namespace {

// (keyword, names) of "keyword[names]": split at the first "[" and the last "]".
void SplitBrackets(const std::string& text, std::string& keyword, std::string& names)
{
    const size_t open = text.find('[');
    const size_t close = text.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        keyword = text;
        names.clear();
        return;
    }
    keyword = text.substr(0, open);
    names = text.substr(open + 1, close - open - 1);
}

} // namespace

HOMMinigameOrderedJigsaw::HOMMinigameOrderedJigsaw(HOMRoom* playRoom) : HOMMinigameJigsaw(playRoom) {}

HOMMinigameOrderedJigsaw::~HOMMinigameOrderedJigsaw() = default;

bool HOMMinigameOrderedJigsaw::IsBlocked(const JigsawPiece* piece)
{
    // A record that is not an OrderedJigsawPiece has no list and is never blocked.
    const auto* ordered = dynamic_cast<const OrderedJigsawPiece*>(piece);
    return ordered && !ordered->blockedBy.empty();
}

bool HOMMinigameOrderedJigsaw::ParseCustomData(JigsawPiece* piece, const std::string& head, const std::string& args)
{
    const bool decoy = HOMMinigameJigsaw::ParseCustomData(piece, head, args);
    std::string keyword = head;
    // By default head and args are already keyword and names: "BlockedBy[a:b]" arrives as
    // "BlockedBy" and "a:b".
    std::string names = args;
    // The head carries the correct-image suffix or the decoy mark: the
    // keyword moves into the arguments.
    if ((customCorrectSprite || decoy) && !args.empty())
        SplitBrackets(args, keyword, names);
    else if (customCorrectSprite || decoy)
        names.clear();
    auto* ordered = dynamic_cast<OrderedJigsawPiece*>(piece);
    if (!ordered || !util::EqualsNoCase(keyword, "BlockedBy"))
        return decoy;
    // Names are added to the list, not replaced, so several BlockedBy parts of one entry add up.
    // Empty names are dropped, as they could keep a piece blocked for good: "a::b" gives a and b.
    size_t start = 0;
    while (start <= names.size()) {
        const size_t end = names.find_first_of(":,|", start);
        const std::string name = names.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!name.empty())
            ordered->blockedBy.push_back(name);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return decoy;
}

void HOMMinigameOrderedJigsaw::SetupPieces()
{
    // Set before the base call so that the base set-up already sees it.
    alwaysReshuffle = true;
    HOMMinigameJigsaw::SetupPieces();
}

bool HOMMinigameOrderedJigsaw::CanHintPiece(JigsawPiece* piece)
{
    return !IsBlocked(piece) && HOMMinigameJigsaw::CanHintPiece(piece);
}

bool HOMMinigameOrderedJigsaw::IsPieceCorrect(JigsawPiece* piece)
{
    return !IsBlocked(piece) && HOMMinigameJigsaw::IsPieceCorrect(piece);
}

int32_t HOMMinigameOrderedJigsaw::OnItemWrong(HOMItem* item)
{
    JigsawPiece* piece = PieceOf(item);
    HOMMinigameUIBase* panel = GetUI();
    // Home at the right turn, but too early.
    if (piece && panel && HOMMinigameJigsaw::IsPieceCorrect(piece))
        panel->ShowMessage(u"wrong_order", std::u16string());
    return HOMMinigameJigsaw::OnItemWrong(item);
}

void HOMMinigameOrderedJigsaw::OnItemCorrectDefault(HOMItem* item, bool playSound)
{
    // Unblocking comes first, so checks made during the base call already see the waiting pieces
    // as free.
    UnblockBy(item);
    HOMMinigameJigsaw::OnItemCorrectDefault(item, playSound);
}

void HOMMinigameOrderedJigsaw::UnblockBy(HOMItem* item)
{
    if (!item)
        return;
    for (JigsawPiece* piece : pieces) {
        auto* ordered = dynamic_cast<OrderedJigsawPiece*>(piece);
        if (!ordered || !ordered->item || ordered->correct)
            continue;
        auto& list = ordered->blockedBy;
        // Removes every copy of the name, ignoring case. A name that matches no placed item stays
        // in the list and keeps its piece blocked.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [item](const std::string& name) { return util::EqualsNoCase(name, item->name); }),
                   list.end());
    }
}

void HOMMinigameOrderedJigsaw::OnComplete()
{
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return;
    }
    if (itemAnim)
        itemAnim->SetMinigameOption(false);
    // Each pass puts home what is free now; a placed piece may free others
    // for the next pass. Pieces that block each other in a circle stay.
    bool changed = true;
    // With C waiting for B and B for A, stored in the order C, B, A, three passes place one piece
    // each and a fourth finds nothing and ends the loop. Stored as A, B, C, all go in the first
    // pass, since unblocking takes effect at once.
    while (changed) {
        changed = false;
        std::vector<std::unique_ptr<HOMMinigameAutomateJigsaw::PieceMove>> moves;
        for (JigsawPiece* piece : pieces) {
            HOMItem* item = piece->item;
            if (!item || piece->correct || !CanHintPiece(piece))
                continue;
            TurnToTarget(piece);
            // The item animation gets the first chance to move the piece; without one, or if it
            // declines, the move goes to this pass's automator.
            if (!itemAnim || !itemAnim->OnMove(item, piece->targetPos, nullptr, nullptr))
                moves.push_back(HOMMinigameAutomateJigsaw::MoveTo(item, piece->targetPos));
            item->SetActive(false);
            piece->correctDropPending = true;
            // The piece counts as placed before its move has run. This keeps later passes from
            // picking it again, and so makes the loop end.
            piece->correct = true;
            UnblockBy(item);
            changed = true;
        }
        if (!moves.empty())
            AddAutomator(HOMMinigameAutomateJigsaw::Create(this, std::move(moves)));
    }
    ClearSlots();
    ResortRoom();
}

} // namespace hom
