/*
 * Turns card values into pictures, flies cards across the table and makes tiles by kind name.
 * SetValue works out suit, rank and sprites; MoveTo and MoveFrom record a flight through Begin,
 * which Tick then advances and RenderFace draws. A card in flight raises the table's busy flag in
 * its Tick, so IsIdle stays false and the deck refuses clicks. A finished MoveTo hands the card to
 * the table's Land, while after a MoveFrom the card simply shows at its own cell again.
 */
#include "hom/minigames/kinds/tabletop/hom_tripeaks_tile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/math/screen_metrics.h"
#include "engine/num/named_set.h"
#include "engine/util/log.h"
#include "hom/minigames/kinds/tabletop/hom_tripeaks_table.h"
#include "hom/minigames/kinds/tabletop/tripeaks_data.h"
#include "hom/tabletop/table_layer.h"

namespace hom {

namespace {

constexpr int32_t kRanks = 13;
// Below this a card counts as straight.
constexpr float kStraight = 0.000005f;

void MakeSprite(ui::UISprite& sprite, const std::string& image)
{
    sprite.Create(image, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    sprite.rotation = 0.0f;
}

} // namespace

// --- Cards -----------------------------------------------------------------------------------

HOMTripeaksTile::HOMTripeaksTile(HOMTripeaksTable* owner, const std::string& kind, int32_t cardValue) : table(owner)
{
    name = kind;
    SetValue(cardValue);
}

void HOMTripeaksTile::SetValue(int32_t v)
{
    value = v;
    // Value 13 gives suit 0 and rank 13 (12 / 13 and 12 % 13 + 1), value 14 gives suit 1 and rank
    // 1. A value of zero or less leaves the earlier suit and rank standing.
    if (v > 0) {
        suit = (v - 1) / kRanks;
        rank = (v - 1) % kRanks + 1;
    }
    // The table's record must be set before its cards are made: without it the numbers are kept
    // but no sprite is built.
    const TripeaksInfo* record = table ? table->record : nullptr;
    if (!record)
        return;
    MakeSprite(back, record->CardBack);
    MakeSprite(shadow, record->CardShadow);
    MakeSprite(selection, record->CardSelection);
    MakeSprite(face, GetImageName(record));
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // The record counts in pixels and positions are fractions of the screen: 5 pixels on a screen
    // 1000 wide become 0.005.
    shadowOffset = math::Vec2(record->ShadowX * screen.invWidth, record->ShadowY * screen.invHeight);
}

std::string HOMTripeaksTile::GetImageName(const TripeaksInfo* record) const
{
    if (!record)
        return std::string();
    if (value <= 0)
        return record->CardBack;
    char text[32];
    // Value 27 has suit 2 and rank 1, so its picture is the face prefix followed by "003_001".
    std::snprintf(text, sizeof text, "%.3i_%.3i", suit + 1, rank);
    return record->CardFace + text;
}

bool HOMTripeaksTile::Matches(const HOMTripeaksTile* other) const
{
    if (!other || other->IsDeck())
        return false;
    const int32_t a = rank;
    const int32_t b = other->rank;
    // Rank 1 and rank 13 differ by 12, so the pair that closes the circle needs its own two tests.
    return std::abs(a - b) == 1 || (a == 1 && b == kRanks) || (a == kRanks && b == 1);
}

const TripeaksAnimInfo* HOMTripeaksTile::FindAnimation(const std::string& animationName) const
{
    const TripeaksAnimInfo* info = TripeaksAnimData::Get().Find(animationName);
    if (!info)
        LOG_MSG(util::MSG_BADDATA, "tripeaks") << TripeaksAnimData::kFile << " has no animation '" << animationName
                                               << "': the card is moved at once";
    return info;
}

void HOMTripeaksTile::Begin(const TripeaksAnimInfo* info, int32_t delayIndex, const math::Vec2& from,
                            const math::Vec2& to)
{
    animation = info;
    timer.Start(info->Duration);
    // The index staggers cards sent off together: with a Delay of 0.1 the card of index 3 waits
    // 0.3 seconds.
    delay = info->Delay * static_cast<float>(delayIndex);
    startPos = currentPos = from;
    endPos = to;
    rotation = 0.0f;
}

void HOMTripeaksTile::MoveTo(const std::string& animationName, HOMTripeaksTile* target, int32_t delayIndex)
{
    if (animationName.empty() || !target || !CanAnimate())
        return;
    const TripeaksAnimInfo* info = FindAnimation(animationName);
    if (!info) {
        // The card may already be out of its cell: it must not stay in the air.
        if (table)
            table->Land(this, target);
        return;
    }
    Begin(info, delayIndex, GetScreenPosition(), target->GetScreenPosition());
    landingTarget = target;
}

void HOMTripeaksTile::MoveFrom(const std::string& animationName, const HOMTripeaksTile* source, int32_t delayIndex)
{
    if (animationName.empty() || !source || !CanAnimate())
        return;
    if (const TripeaksAnimInfo* info = FindAnimation(animationName)) {
        // The end is the card's own place, so it must already lie in its cell when this is called.
        Begin(info, delayIndex, source->GetScreenPosition(), GetScreenPosition());
        landingTarget = nullptr;
    }
}

math::Vec2 HOMTripeaksTile::CurrentPosition() const { return animation ? currentPos : GetScreenPosition(); }

void HOMTripeaksTile::Tick(float dt)
{
    TableTile::Tick(dt);
    back.Tick(dt);
    shadow.Tick(dt);
    selection.Tick(dt);
    if (!animation)
        return;
    // Raised during the wait as well, so the table does not count as idle before a delayed card
    // has taken off.
    if (table)
        table->busy = true;
    if (delay > 0.0f) {
        currentPos = startPos;
        // The tick that uses up the delay still ends here; movement starts with the next one and
        // any overshoot is not carried over.
        delay -= dt;
        rotation = 0.0f;
        return;
    }
    timer.Advance(dt);
    if (timer.remaining < 0.0f) {
        rotation = 0.0f;
        // The flight is cleared before Land, so the table gets a card that no longer counts as
        // animating. Nothing of the card is used after the call, since the table may discard it
        // there.
        HOMTripeaksTile* target = landingTarget;
        animation = nullptr;
        landingTarget = nullptr;
        if (target && table)
            table->Land(this, target);
        return;
    }
    const float p = timer.GetProgress();
    currentPos = startPos + (endPos - startPos) * p;
    // Whole turns bring the card back upright at the end: with RotateC 2, half of the way gives 2
    // * 0.5 * 360 = 360 degrees.
    rotation = static_cast<float>(animation->RotateC) * p * 360.0f;
}

void HOMTripeaksTile::DrawSprite(ui::UISprite& sprite, const math::Vec2& at, const math::Vec2& extent)
{
    if (!sprite.HasImage())
        return;
    if (std::fabs(rotation) > kStraight) {
        // A turned sprite is placed by its centre, a straight one by its top left corner, hence
        // the half extent here only.
        sprite.SetTransform(at + extent * 0.5f, extent, rotation, colour);
        sprite.RenderRotated();
    } else {
        sprite.SetTransform(at, extent, 0.0f, colour);
        sprite.Render();
    }
}

void HOMTripeaksTile::RenderFace()
{
    if (!table)
        return;
    if (animation && delay > 0.0f && !animation->RenderDelay)
        return;
    // A card with neither a flight nor a layer has no place to be drawn at.
    if (!animation && !layer)
        return;
    const math::Vec2 at = CurrentPosition();
    const math::Vec2 extent = table->CellsToSize(1, 1);
    DrawSprite(shadow, at + shadowOffset, extent);
    DrawSprite(showBack ? back : face, at, extent);
    if (state == kStateSelected && selection.HasImage()) {
        // The frame keeps its own size and is centred on the card: a frame 0.12 wide on a card
        // 0.10 wide starts 0.01 to its left.
        const math::Vec2 frame = selection.GetScaledSize(1.0f);
        DrawSprite(selection, at + (extent - frame) * 0.5f, frame);
    }
}

// --- The deck --------------------------------------------------------------------------------

HOMTripeaksTileDeck::HOMTripeaksTileDeck(HOMTripeaksTable* owner) : HOMTripeaksTile(owner, "deck", 0) {}

bool HOMTripeaksTileDeck::OnClick()
{
    if (!table || !table->IsIdle())
        return false;
    table->DrawFromDeck();
    return true;
}

bool HOMTripeaksTileDeck::CanPlay() const { return table && table->IsIdle(); }

void HOMTripeaksTileDeck::RenderFace()
{
    // The used-up deck stays in its cell and only stops drawing. With no bag at all it is still
    // drawn.
    if (table && table->bag && table->bag->Remaining() <= 0)
        return;
    HOMTripeaksTile::RenderFace();
}

// --- The factory -----------------------------------------------------------------------------

namespace {

num::NamedSet<TripeaksTileFactory::TILE_DATA*>& Kinds()
{
    static num::NamedSet<TripeaksTileFactory::TILE_DATA*> kinds(true, true, false);
    return kinds;
}

tabletop::TableTile* MakeCard(HOMTripeaksTable* table, const std::string& name, int32_t value)
{
    return new HOMTripeaksTile(table, name, value);
}

tabletop::TableTile* MakeDeck(HOMTripeaksTable* table, const std::string& /*name*/, int32_t /*value*/)
{
    return new HOMTripeaksTileDeck(table);
}

} // namespace

void TripeaksTileFactory::RegisterKinds()
{
    // The static's initialiser runs on the first call only, so later calls add no second entry.
    static const bool registered = [] {
        Kinds().Add("card", new TILE_DATA{"card", &MakeCard});
        Kinds().Add("deck", new TILE_DATA{"deck", &MakeDeck});
        return true;
    }();
    (void)registered;
}

tabletop::TableTile* TripeaksTileFactory::Create(HOMTripeaksTable* table, const std::string& name, int32_t value)
{
    if (name.empty() || !table)
        return nullptr;
    const TILE_DATA* kind = Kinds().Find(name);
    return kind && kind->create ? kind->create(table, name, value) : nullptr;
}

} // namespace hom
