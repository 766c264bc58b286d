#pragma once
// A decorative frame around a room (close-ups mostly): corner pieces,
// edges tiled with whole tiles, optional pieces at the middle of each
// edge, and an optional exit, a click mask made from the exit picture.
// The frame is built from a record of the room-frame table around the
// room's frame rectangle (its background's rectangle within the screen),
// widened by the record's border. The room's services make it through the
// policy object when a room asks for a frame by name and wrap it in a
// frame item, which draws it at its layer of the room. Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/sprites/ui_sprite_batch.h"
#include "hom/items/hom_item.h"

namespace hom {

class HOMRoom;
struct RoomFrameInfo;

class HOMRoomFrame {
public:
    enum Piece : int32_t {
        kTopLeft = 0,
        kTopRight,
        kBottomLeft,
        kBottomRight,
        kMidTop,
        kMidBottom,
        kMidLeft,
        kMidRight,
        kLeft,
        kRight,
        kTop,
        kBottom,
        kExit,
        kExitOver,
        kPieceCount
    };
    enum Alignment : int32_t { kAlignRight = 0, kAlignCentre = 1, kAlignLeft = 2 };

    struct FramePiece {
        ui::UISprite sprite;
        // Screen fractions; 0 for a piece without a picture.
        math::Vec2 size{0.0f, 0.0f};
    };

    // Hears the item registry for its items going away.
    explicit HOMRoomFrame(HOMRoom* room);
    virtual ~HOMRoomFrame();
    HOMRoomFrame(const HOMRoomFrame&) = delete;
    HOMRoomFrame& operator=(const HOMRoomFrame&) = delete;

    // "name" or "name[layer]" (the layer, or the item it goes in front of);
    // false for an empty spec or a name the table does not have.
    virtual bool Load(const std::string& spec);
    // Takes the exit and the frame item out of the room and deletes them.
    virtual void RemoveItems();
    virtual void Tick(float dt);
    virtual void Render(const math::Vec2& offset, float scale);
    // In the frame rectangle widened by the border, edges included.
    virtual bool Contains(const math::Vec2& point);
    // Loads the pieces and fits the edge tiles; makes the exit.
    virtual void Apply();
    virtual void CreateExit();
    // Mode 1: just in front of the backmost item of the room's extent;
    // other modes: in front of every item.
    virtual void SetLayerFromItems(int32_t mode);

    void GetBounds(math::Vec2& topLeft, math::Vec2& bottomRight) const;
    // The frame rectangle again from the room, and the bounds around it.
    void UpdateBounds();

    HOMRoom* room;
    HOMItem* exitItem = nullptr;
    HOMItem* frameItem = nullptr;
    const RoomFrameInfo* record = nullptr;
    ui::UISpriteBatch batch;
    FramePiece pieces[kPieceCount];
    // The frame rectangle.
    math::Vec2 rectMin{0.0f, 0.0f};
    math::Vec2 rectMax{1.0f, 1.0f};
    math::Vec2 boundsMin{0.0f, 0.0f};
    math::Vec2 boundsMax{1.0f, 1.0f};
    math::Vec2 cornerOffset{0.0f, 0.0f};
    math::Vec2 border{0.0f, 0.0f};
    int32_t exitAlignment = kAlignRight;
    int32_t layer = -1;

private:
    void LoadPiece(int32_t piece, const std::string& name);
    // The edge's tile length stretched so that whole tiles span the edge.
    static float FitTile(float tile, float edge);
    // Queues one edge's tiles from `from`, stepping by `step` until `end`;
    // nothing for a tile without a picture or size.
    void QueueEdge(int32_t piece, math::Vec2 from, const math::Vec2& step, float end, bool vertical,
                   const math::Vec2& offset, float scale);
    void DrawPiece(int32_t piece, const math::Vec2& at, const math::Vec2& offset, float scale);
    static void OnItemGone(HOMItem* item, void* self, void* user);

    // The exit is the frame's own click mask (not an item of the layout).
    bool ownsExit_ = false;
};

// The frame as an item of its room, drawn at the frame's layer.
class HOMRoomFrameItem : public HOMItem {
public:
    HOMRoomFrameItem(HOMRoom* room, HOMRoomFrame* frame);

    // Only the frame's tick.
    void Tick(float dt) override;
    // The frame with its rectangle moved to the item's place.
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale) override;
    bool HitTest(const math::Vec2&) override { return false; }
    void SetImage(const std::string&) override {}
    std::string GetKindName() const override { return "frame"; }
    void* GetKindData() override { return frame; }
    bool CountsForRoomBounds() override { return false; }
    bool UsesRectHitTest() override { return false; }
    // No item record.
    bool IsMarker() override { return true; }

    HOMRoomFrame* frame;
};

} // namespace hom
