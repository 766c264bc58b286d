/*
 * Turns a piece's custom text into a volume number and judges the piece by where its box or centre
 * lies among the layout's volumes. ParseCustomData keeps the text in customExtra, and VolumeNumber
 * reads it anew at each use, so no parsed number is stored that could go stale. ArrangePieces,
 * when told to notify, gives the non-decoy pieces a target and a first verdict from
 * IsPieceCorrect, so parsing has to come before it. A piece that cannot be matched to a volume
 * becomes a decoy.
 */
#include "hom/minigames/kinds/jigsaw/hom_minigame_jigsaw_sort.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "hom/sys_opt/play_view.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_layout.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_jigsaw_sort";

} // namespace

HOMMinigameJigsawSort::HOMMinigameJigsawSort(HOMRoom* playRoom) : HOMMinigameJigsaw(playRoom) {}

HOMMinigameJigsawSort::~HOMMinigameJigsawSort() = default;

void HOMMinigameJigsawSort::ReadSettings()
{
    // The base reads its settings first, because the assignments below must override whatever it
    // read.
    HOMMinigameJigsaw::ReadSettings();
    looseVolume = GetCustomFlag("LooseVolume");
    rotateAngles = -1;
    enableDragReturn = constrainDragReturn = false;
    alwaysReshuffle = true;
}

// Reads the leading digits of customExtra: "3" gives 3, while "abc", "-2" or a number too large
// for int32_t gives 0, which the callers take as any volume.
int32_t HOMMinigameJigsawSort::VolumeNumber(const JigsawPiece* piece)
{
    if (!piece || piece->customExtra.empty())
        return 0;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would turn a good number
    // into 0.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(piece->customExtra.c_str(), &end, 10);
    if (end == piece->customExtra.c_str() || errno == ERANGE || value > INT_MAX || value < 0)
        return 0;
    return static_cast<int32_t>(value);
}

bool HOMMinigameJigsawSort::ParseCustomData(JigsawPiece* piece, const std::string& head, const std::string& args)
{
    const bool decoy = HOMMinigameJigsaw::ParseCustomData(piece, head, args);
    // Arguments win over the head. With customCorrectSprite the head holds the image suffix, so
    // without arguments there is no volume text at all.
    piece->customExtra = !args.empty() ? args : (customCorrectSprite ? std::string() : head);
    if (decoy)
        return true;
    if (piece->customExtra.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Minigame item '" << (piece->entry ? piece->entry->item : std::string())
                                         << "' does not have any volume data for Jigsaw Sort!! We're making it a "
                                            "decoy...";
        piece->decoy = true;
    }
    return piece->decoy;
}

void HOMMinigameJigsawSort::ArrangePieces(bool notify)
{
    HOMMinigameJigsaw::ArrangePieces(notify);
    if (!notify)
        return;
    std::vector<VolumeInfo*> all;
    if (layout)
        layout->GetVolumes(all, -1);
    if (all.empty()) {
        if (data)
            LOG_MSG(util::MSG_BADDATA, kLog) << "No volumes found in minigame '" << data->Name << "' !!";
        return;
    }
    for (JigsawPiece* piece : pieces) {
        if (piece->decoy || !piece->item || !piece->entry)
            continue;
        const int32_t number = VolumeNumber(piece);
        VolumeInfo* volume = nullptr;
        if (number <= 0) {
            volume = all[static_cast<size_t>(math::CrtRand()) % all.size()];
        } else {
            // Numbers in the data start at 1 and Type at 0: number 3 looks for Type 2, and the
            // first match in the list is taken.
            for (VolumeInfo* each : all)
                if (each->Type == number - 1) {
                    volume = each;
                    break;
                }
        }
        if (!volume) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find volume " << number << " for item '"
                                             << piece->entry->item << "'; making it a decoy...";
            piece->decoy = true;
            continue;
        }
        // Centres the piece in the volume: for a volume from 100 to 300 and a piece 40 wide, x is
        // 200 - 20 = 180. IsPieceCorrect does not need this exact place.
        piece->targetPos = (volume->lower + volume->upper) * 0.5f - piece->item->size * 0.5f;
        piece->correct = IsPieceCorrect(piece);
        // A piece the room already keeps in its volume is locked like a placed one.
        piece->item->SetActive(!Locked(piece));
        UpdatePieceLook(piece);
        SetPieceLayer(piece, piece->correct ? kLayerCorrect : kLayerResting);
    }
    ResortRoom();
}

bool HOMMinigameJigsawSort::IsPieceCorrect(JigsawPiece* piece)
{
    if (HOMMinigameJigsaw::IsPieceCorrect(piece))
        return true;
    if (!piece || piece->decoy || !piece->item || !layout)
        return false;
    const int32_t number = VolumeNumber(piece);
    // Number 3 asks for Type 2; number 0 gives -1, which stands for volumes of any type.
    const int32_t type = number > 0 ? number - 1 : -1;
    const math::Vec2 low = piece->item->GetPos(true);
    const math::Vec2 high = low + piece->item->size;
    if (layout->IsBoxInVolume(low, high, type))
        return true;
    return looseVolume && layout->IsInVolume((low + high) * 0.5f, type);
}

void HOMMinigameJigsawSort::ForwardToItemAnim(const math::Vec2& offset, float scale)
{
    HOMMinigameJigsaw::ForwardToItemAnim(offset, scale);
    // The layout's view shows the volumes; the base drew it already when it has snap places.
    if (layout && snapWaypoints.empty() && PlayView::Current().DrawsDebug())
        layout->Render(offset, scale);
}

} // namespace hom
