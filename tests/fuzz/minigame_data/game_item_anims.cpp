// The game's carousel and swap-arc parameter texts in the minigame data
// fuzz target: each of the first lines of the input (and the whole text)
// is read as a carousel's settings and as a swap's time factor. Whatever
// they say, the settings stay within their bounds, every piece keeps a
// finite place, a scale between the settings' smallest and largest and a
// layer between the lowest and highest of the pieces, and a stopped
// carousel puts every piece back; a swap's group ends within its bounded
// time with both pieces at their targets.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/util/tokenizer.h"
#include "game/animations/wyr_multi_swap_anim.h"
#include "game/animations/wyr_orbit3d_anim.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "tests/fuzz/family_checks.h"

namespace {

constexpr size_t kMaxLines = 8;
constexpr int kFrames = 30;

class PlainItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

std::vector<hom::HOMItem*> FillRoom(hom::HOMRoom& room)
{
    std::vector<hom::HOMItem*> items;
    for (int i = 0; i < 6; ++i) {
        auto* item = new PlainItem(&room);
        item->name = "orbit" + std::to_string(i);
        item->size = {0.1f, 0.1f};
        item->SetPos({0.1f + 0.13f * static_cast<float>(i), 0.3f + 0.05f * static_cast<float>(i % 2)}, true);
        item->SetLayer(10 + i, true);
        room.AddItem(item);
        items.push_back(item);
    }
    return items;
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckOrbit(const std::string& params)
{
    hom::HOMRoom room;
    std::vector<hom::HOMItem*> items = FillRoom(room);
    std::vector<math::Vec2> places;
    for (const hom::HOMItem* item : items)
        places.push_back(item->pos);
    WyrOrbit3DAnim anim(nullptr);
    anim.params = params;
    anim.Start();
    const WyrOrbit3DAnim::Settings& s = anim.settings;
    Require(s.minScale >= 0.1f && s.maxScale >= s.minScale && s.minSpeed >= 0.00001f && s.maxSpeed >= s.minSpeed);
    Require(s.globalTime >= 0.00001f && s.startTime >= 0.00001f && s.hoverRate >= 0.0f);
    Require(s.dir >= -1 && s.dir <= 1);
    std::vector<hom::HOMItem*> given = items;
    anim.RestoreItems(given);
    for (int frame = 0; frame < kFrames; ++frame) {
        anim.Tick(frame % 3 == 0 ? 0.5f : 0.02f);
        for (const hom::HOMItem* item : items) {
            Require(std::isfinite(item->pos.x) && std::isfinite(item->pos.y));
            Require(item->scale >= 0.0f && item->scale <= s.maxScale + 1e-4f);
            Require(item->layer >= 10 && item->layer <= 15);
        }
    }
    anim.Stop();
    for (size_t i = 0; i < items.size(); ++i)
        Require(items[i]->pos.x == places[i].x && items[i]->pos.y == places[i].y && items[i]->layer == 10 + int(i));
}

void CheckSwap(const std::string& params, bool constant)
{
    hom::HOMRoom room;
    std::vector<hom::HOMItem*> items = FillRoom(room);
    WyrMultiSwapAnim anim(nullptr, constant);
    anim.params = params;
    anim.enabled = true;
    anim.Start();
    Require(anim.factor >= 0.00001f && anim.factor <= 100.0f);
    const math::Vec2 a = items[0]->pos;
    const math::Vec2 b = items[5]->pos;
    Require(anim.OnSwap(items[0], items[5], false, false, b, a, 0, 0));
    // At most 5 s per screen width times the largest factor, over a way
    // shorter than two widths.
    for (int frame = 0; frame < 200 && anim.IsBusy(); ++frame)
        anim.Tick(10.0f);
    Require(!anim.IsBusy());
    Require(items[0]->pos.x == b.x && items[0]->pos.y == b.y && items[5]->pos.x == a.x && items[5]->pos.y == a.y);
}

void CheckGameItemAnimTexts(const std::string& text)
{
    std::vector<std::string> texts = util::Tokenize(text, "\n", false);
    if (texts.size() > kMaxLines)
        texts.resize(kMaxLines);
    texts.push_back(text);
    for (const std::string& params : texts) {
        CheckOrbit(params);
        CheckSwap(params, false);
        CheckSwap(params, true);
    }
}

const int registered = fuzzkit::AddFamilyCheck("game_item_anims", &CheckGameItemAnimTexts);

} // namespace
