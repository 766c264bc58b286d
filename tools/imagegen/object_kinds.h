#pragma once
// Pictures of the things in the demo rooms, each a few flat parts inside
// a dark outline, laid out on the whole canvas (so a tall canvas makes a
// tall door):
//   room      wall trim floor         (back wall, dado rail and panels, floorboards; no outline)
//   key       colour [part=whole|bow|blade]
//   chest     wood metal [open=no|yes]
//   lamp      metal glass [lit=no|yes]
//   oilcan    colour
//   door      wood frame [knob=#d8b050]
//   painting  frame sky land [sun=#f0d070]
//   portrait  frame backdrop skin coat [hair=#4a3018]   (a head and shoulders, the eyes left to be drawn over)
//   gear      colour [teeth=12]           (a toothed wheel with a hub, centred: it turns about the middle)
//   clock     wood face                   (a case twice as tall as wide: a dial above, a dark window below)
//   hand      colour                      (a clock hand from the middle up, to turn about the middle)
//   desk      wood                        (seen from above the front: top, front with a drawer, two legs)
//   inkpot    glass ink                   (a bottle of ink with a cork)
//   bird      colour [beak=#e0a030] [pose=sit|fly]
//                                         (facing right; fly paints two frames side by side, wings up
//                                         then down, each half the canvas wide)
//   cat       colour                      (a cat standing, facing right, its tail up behind)
//   leaf      colour                      (a leaf, stalk down)
//   bonfire   wood                        (two crossed logs under flames)
//   domino    a b [face=#f0e8d8] [pip=#202020]
//                                         (a tile with 0 to 6 pips in each half, a on the left; on a
//                                         tall canvas it stands, a on top)
//   card      suit rank [face=#f8f4ea]   (a playing card: suit 1 to 4 gives the mark, a round one,
//                                         a diamond, a heart-like drop and a pointed spade, red for
//                                         2 and 3; rank 1 to 13 marks in rows of three, court
//                                         cards under a band)
//   pipe      colour [sides=urdl] [tile=#5c646c] [end=no|yes]
//                                         (a square tile with a pipe from the middle to each named
//                                         side, u up, r right, d down, l left; end puts a round cap
//                                         in the middle)
// All but room take [outline=#1a120a] [outline_width] (default: a fiftieth
// of the shorter side).
#include <string>

#include "tools/common/recipe_params.h"
#include "tools/imagegen/canvas.h"

namespace imagegen {

bool PaintRoom(toolkit::RecipeParams& p, Canvas& c, std::string* error);
bool PaintKey(toolkit::RecipeParams& p, Canvas& c, std::string* error);
bool PaintChest(toolkit::RecipeParams& p, Canvas& c, std::string* error);
bool PaintLamp(toolkit::RecipeParams& p, Canvas& c, std::string* error);
bool PaintOilCan(toolkit::RecipeParams& p, Canvas& c, std::string* error);
bool PaintDoor(toolkit::RecipeParams& p, Canvas& c, std::string* error);
bool PaintPainting(toolkit::RecipeParams& p, Canvas& c, std::string* error);
bool PaintPortrait(toolkit::RecipeParams& p, Canvas& c, std::string* error);
bool PaintGear(toolkit::RecipeParams& p, Canvas& c, std::string* error);
bool PaintClock(toolkit::RecipeParams& p, Canvas& c, std::string* error);
bool PaintHand(toolkit::RecipeParams& p, Canvas& c, std::string* error);
bool PaintDesk(toolkit::RecipeParams& p, Canvas& c, std::string* error);
bool PaintInkPot(toolkit::RecipeParams& p, Canvas& c, std::string* error);
bool PaintBird(toolkit::RecipeParams& p, Canvas& c, std::string* error);
bool PaintCat(toolkit::RecipeParams& p, Canvas& c, std::string* error);
bool PaintLeaf(toolkit::RecipeParams& p, Canvas& c, std::string* error);
bool PaintBonfire(toolkit::RecipeParams& p, Canvas& c, std::string* error);
bool PaintDomino(toolkit::RecipeParams& p, Canvas& c, std::string* error);
bool PaintCard(toolkit::RecipeParams& p, Canvas& c, std::string* error);
bool PaintPipe(toolkit::RecipeParams& p, Canvas& c, std::string* error);

} // namespace imagegen
