#pragma once
// A room item's picture on a sprite, for the effects and the item
// transitions that show an item apart from its room.
namespace ui {
class UISprite;
}

namespace hom {

class HOMItem;

// Puts the item's picture on the sprite at the item's size, an image file
// fitted as FitSpriteToItem does. False when the item has no picture.
bool PutItemImageOnSprite(ui::UISprite& sprite, HOMItem* item);
// Gives the sprite the item's size and the texture window the item draws
// (else the part of the image the item covers); nothing when the sprite has
// no natural size.
void FitSpriteToItem(ui::UISprite& sprite, HOMItem* item);

} // namespace hom
