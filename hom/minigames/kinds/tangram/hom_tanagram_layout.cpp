/*
 * Matches the elements of a dropped piece against the figure's places, records who covers what,
 * and draws the result. TryPlace asks FindMatch for a place per element, shifts the piece by the
 * first match, and fills the occupant lists only once every element has one; Release takes the
 * piece out again. RenderBody, RenderOverlaps and RenderDebugInfo read those same lists. The casts
 * to TngLayoutPlace hold only while the set's elements are made by NewElement.
 */
#include "hom/minigames/kinds/tangram/hom_tanagram_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/fonts/font.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/util/log.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_grid.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_tanagram_layout";
// A piece element fits a place within half the place's image.
constexpr float kPlaceTolerance = 0.5f;

} // namespace

TngLayout::TngLayout(HOMRoom* playRoom, TngGrid* owner) : TngElementSet(playRoom, owner) { keepImageInPlace = true; }

bool TngLayout::Write(script::WriteLua* writer) const
{
    // Only a null writer gives false; the places are left out of the output because Read doesn't
    // expect them there.
    if (!writer) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        return false;
    }
    WriteHeader(*writer);
    return true;
}

void TngLayout::Read(const luaplus::Value& table)
{
    // The figure's places come from the pieces, and so does its centre.
    ReadHeader(table, "the centre of its places is used");
    RecomputeBounds();
}

// Returns the first place in list order that fits, not the nearest. Occupants are not looked at,
// so a covered place still matches and two pieces can overlap.
TngLayoutPlace* TngLayout::FindMatch(const TngElement& element, int32_t pieceRotation, float tolerance) const
{
    if (!element.base)
        return nullptr;
    // The sum is taken in 64 bits so that two large turns can't overflow. With 12 steps, 7 + 9
    // gives 4; C++ keeps the sign of a remainder, so -3 stays -3 until the count is added and
    // makes it 9.
    const int32_t count = GetRotationCount();
    // Element turns come from the file unbounded; only their rest modulo the count matters.
    int32_t turn = static_cast<int32_t>((int64_t{pieceRotation} + element.rotation) % count);
    if (turn < 0)
        turn += count;
    for (TngElement* own : elements) {
        const TngElementBase* base = own->base;
        if (!base || !base->SameRotation(turn, own->rotation) || base->id != element.base->id)
            continue;
        // The limits come from the place's unrotated image, separately per axis and strictly: with
        // tolerance 0.5 and an image 0.1 wide, x may differ by less than 0.05.
        const math::Vec2 size = base->MainImage().GetScaledSize(1.0f);
        if (std::fabs(element.world.x - own->world.x) < tolerance * size.x &&
            std::fabs(element.world.y - own->world.y) < tolerance * size.y)
            return static_cast<TngLayoutPlace*>(own);
    }
    return nullptr;
}

bool TngLayout::TryPlace(TngElementSet* piece)
{
    if (!piece || piece->elements.empty())
        return false;
    // Stays zero until the first element matches, so a failure on that element moves the piece
    // nowhere.
    math::Vec2 offset{0.0f, 0.0f};
    std::vector<TngLayoutPlace*> matched;
    for (size_t i = 0; i < piece->elements.size(); ++i) {
        TngElement* element = piece->elements[i];
        TngLayoutPlace* place = FindMatch(*element, piece->setRotation, kPlaceTolerance);
        if (!place) {
            piece->SetPos(piece->pos - offset, true);
            return false;
        }
        // The first element alone decides the snap. The others are tested after this move, so they
        // have to fit from the snapped position, not from where the piece was dropped.
        if (i == 0) {
            offset = place->world - element->world;
            piece->SetPos(piece->pos + offset, true);
        }
        matched.push_back(place);
    }
    // Recording waits until all elements have matched; a refused piece therefore leaves no
    // occupants behind. Both lists run in the same order, so index i pairs an element with its
    // place.
    for (size_t i = 0; i < matched.size(); ++i)
        matched[i]->occupants.push_back(piece->elements[i]);
    return true;
}

void TngLayout::Release(const TngElementSet* piece)
{
    if (!piece)
        return;
    // Searches every place instead of relying on positions, so it works after the piece has moved.
    // One entry per element is erased from each place, so a piece should be released before it is
    // placed again.
    for (const TngElement* element : piece->elements)
        for (TngElement* own : elements) {
            auto& occupants = static_cast<TngLayoutPlace*>(own)->occupants;
            const auto found = std::find(occupants.begin(), occupants.end(), element);
            if (found != occupants.end())
                occupants.erase(found);
        }
}

void TngLayout::RenderBody(const math::Vec2& /*topLeft*/, const math::Vec2& offset, float scale)
{
    if (!grid)
        return;
    if (showGrid)
        grid->RenderInstances(offset, scale);
    // A whole image replaces the separate places, and their highlighting is not drawn then.
    if (wholeImage.HasImage()) {
        DrawWholeImage(0xFFFFFFFFu);
    } else {
        for (TngElement* element : elements) {
            if (!element->base) {
                LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
                continue;
            }
            const bool marked =
                highlighted || element->selected || !static_cast<TngLayoutPlace*>(element)->occupants.empty();
            element->base->Render(element->world, marked ? TngElementBase::kHighlighted : TngElementBase::kNormal,
                                  element->rotation, rotation);
        }
    }
    DrawEditBounds();
}

void TngLayout::RenderOverlaps(const math::Vec2& /*offset*/, float /*scale*/)
{
    // A place with one occupant is skipped; the second entry is what makes it an overlap.
    for (TngElement* element : elements)
        if (element->base && static_cast<TngLayoutPlace*>(element)->occupants.size() >= 2)
            element->base->Render(element->world, TngElementBase::kOverlay, element->rotation, rotation);
}

void TngLayout::RenderDebugInfo(const math::Vec2& offset, float scale, bool detailed)
{
    TngElementSet::RenderDebugInfo(offset, scale, detailed);
    Font* font = FontManager::Get().GetDefaultFont();
    if (!font)
        return;
    // Room enough for any 32-bit count: 11 characters with the sign, plus the terminator.
    char text[16];
    for (TngElement* element : elements) {
        std::snprintf(text, sizeof text, "%i", static_cast<int>(static_cast<TngLayoutPlace*>(element)->occupants.size()));
        font->DrawText(text, element->world, {1.0f, 1.0f}, 0, 0xFFFFFFFFu);
    }
}

} // namespace hom
