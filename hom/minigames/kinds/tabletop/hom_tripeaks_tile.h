#pragma once
// The tiles of the tripeaks table: playing cards and the deck. A card's
// value 1 to 52 codes its suit ((value - 1) div 13) and rank ((value - 1)
// mod 13 + 1, 1 the ace, 11 to 13 the court cards); it draws its shadow,
// its face and, while selected, a selection frame, and flies between places
// by the animations of the animation table: MoveTo to another tile's place,
// which it takes when it lands (the table's Land), MoveFrom from another
// tile's place to its own. The deck (value 0) draws the card back while its
// bag lasts and deals new pile cards when clicked. The tile factory makes
// both by kind name. Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/tabletop/table_tile.h"

namespace hom {

class HOMTripeaksTable;
struct TripeaksAnimInfo;
struct TripeaksInfo;

class HOMTripeaksTile : public tabletop::TableTile {
public:
    HOMTripeaksTile(HOMTripeaksTable* owner, const std::string& kind, int32_t cardValue);
    ~HOMTripeaksTile() override = default;

    // The sprites, then one step of the flight.
    void Tick(float dt) override;
    // The shadow, the face and, while selected, the frame; in flight at the
    // flight's place, hidden while it waits unless the animation says so.
    void RenderFace() override;
    // Cards have no edge faces.
    void RenderLeftFace() override {}
    void RenderBottomFace() override {}

    // --- The card's operations, in slot order -----------------------------------------------
    virtual bool IsDeck() const { return false; }
    virtual bool CanPlay() const { return true; }
    virtual bool CanAnimate() const { return true; }
    // Ranks one apart; the ace and the king are neighbours.
    virtual bool Matches(const HOMTripeaksTile* other) const;
    // The card back for value 0, else the face prefix with suit + 1 and rank.
    virtual std::string GetImageName(const TripeaksInfo* record) const;

    // The value, suit and rank, and the pictures of the table's record.
    void SetValue(int32_t v);
    // A flight to the target's place, which the card takes when it lands.
    // A card whose animation the table lacks lands at once (logged), so a
    // card already taken out of its cell is never lost.
    void MoveTo(const std::string& animationName, HOMTripeaksTile* target, int32_t delayIndex);
    // A flight from the source's place to the card's own; without the
    // animation the card simply stays where it lies.
    void MoveFrom(const std::string& animationName, const HOMTripeaksTile* source, int32_t delayIndex);
    bool IsAnimating() const { return animation != nullptr; }
    // The card's place now: in flight the flight's, else its cell's.
    math::Vec2 CurrentPosition() const;

    HOMTripeaksTable* table;
    int32_t suit = 0;
    int32_t rank = 0;
    ui::UISprite back;
    ui::UISprite shadow;
    ui::UISprite selection;
    math::Vec2 shadowOffset{0.0f, 0.0f};
    float rotation = 0.0f;
    bool showBack = false;
    const TripeaksAnimInfo* animation = nullptr;
    math::Counter timer;
    float delay = 0.0f;
    math::Vec2 startPos{0.0f, 0.0f};
    math::Vec2 endPos{0.0f, 0.0f};
    math::Vec2 currentPos{0.0f, 0.0f};
    HOMTripeaksTile* landingTarget = nullptr;

private:
    // The animation of the name, or null (logged) when the table lacks it.
    const TripeaksAnimInfo* FindAnimation(const std::string& animationName) const;
    void Begin(const TripeaksAnimInfo* info, int32_t delayIndex, const math::Vec2& from, const math::Vec2& to);
    void DrawSprite(ui::UISprite& sprite, const math::Vec2& at, const math::Vec2& extent);
};

class HOMTripeaksTileDeck : public HOMTripeaksTile {
public:
    explicit HOMTripeaksTileDeck(HOMTripeaksTable* owner);

    // Deals new pile cards while the table is idle.
    bool OnClick() override;
    // As a card, while the bag lasts.
    void RenderFace() override;
    bool IsDeck() const override { return true; }
    bool CanPlay() const override;
    bool CanAnimate() const override { return false; }
    bool Matches(const HOMTripeaksTile* /*other*/) const override { return false; }
};

// The tile kinds by name (case ignored): "card" and "deck".
class TripeaksTileFactory {
public:
    using Creator = tabletop::TableTile* (*)(HOMTripeaksTable* table, const std::string& name, int32_t value);
    struct TILE_DATA {
        std::string name;
        Creator create = nullptr;
    };

    // The two kinds, once.
    static void RegisterKinds();
    // None for an empty name, no table or a kind not registered.
    static tabletop::TableTile* Create(HOMTripeaksTable* table, const std::string& name, int32_t value);
};

} // namespace hom
