// The glancing eyes' parameter text in the minigame data fuzz target: each
// of the first lines of the input (and the whole text) is read as the
// parameters of both keys' eyes. Whatever they say, the rate ends between
// 0.00001 and a minute and the threshold is finite, and through frames with
// the pointer on, near and far from a minigame's items the eyes always
// look at a finite point and wait a finite time of at most the rate times
// the screen's diagonal.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/util/tokenizer.h"
#include "engine/vfx/eyes.h"
#include "game/minigames/wyr_crazy_eyes.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/rooms/hom_room.h"
#include "tests/fuzz/family_checks.h"

namespace {

constexpr size_t kMaxLines = 8;
constexpr int kFrames = 40;

class PlainItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

// Every visible item findable, the third one also left out.
class ItemsGame : public hom::HOMMinigameBase {
public:
    using HOMMinigameBase::HOMMinigameBase;
    bool IsRoundComplete() override { return false; }
    void UpdateProgress() override {}
    void OnComplete() override {}
    bool GetItemState(hom::HOMItem* item, int32_t& flags) override
    {
        flags |= kItemClickable | (item->name == "eye2" ? kItemLeftOut : 0);
        return true;
    }
};

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckEyes(const std::string& params, bool skipHidden)
{
    hom::HOMRoom room;
    for (int i = 0; i < 4; ++i) {
        auto* item = new PlainItem(&room);
        item->name = "eye" + std::to_string(i);
        item->size = {0.05f, 0.05f};
        item->SetPos({0.1f + 0.2f * static_cast<float>(i), 0.2f}, true);
        room.AddItem(item);
    }
    ItemsGame game(&room);
    vfx::VFXEyes eyes;
    auto* behaviour = new WyrCrazyEyes(skipHidden);
    behaviour->Params = params;
    behaviour->SetEyes(&eyes);
    Require(behaviour->rate >= WyrCrazyEyes::kSmallestRate && behaviour->rate <= WyrCrazyEyes::kLongestRate);
    Require(std::isfinite(behaviour->threshold));
    behaviour->SetMinigame(&game);
    math::Vec2& pointer = input::Mouse::Instance().pointers[0].position;
    const math::Vec2 saved = pointer;
    for (int frame = 0; frame < kFrames; ++frame) {
        pointer = {0.025f * static_cast<float>(frame), frame % 2 ? 0.22f : 0.9f};
        behaviour->Timer.remaining = frame % 3 ? behaviour->Timer.remaining : 0.0f;
        behaviour->Update(0.05f);
        Require(std::isfinite(eyes.Target().x) && std::isfinite(eyes.Target().y));
        Require(std::isfinite(behaviour->Timer.remaining) && behaviour->Timer.remaining <= behaviour->rate * 1.5f);
    }
    pointer = saved;
    delete behaviour;
}

void CheckCrazyEyesTexts(const std::string& text)
{
    std::vector<std::string> texts = util::Tokenize(text, "\n", false);
    if (texts.size() > kMaxLines)
        texts.resize(kMaxLines);
    texts.push_back(text);
    for (const std::string& params : texts) {
        CheckEyes(params, false);
        CheckEyes(params, true);
    }
}

const int registered = fuzzkit::AddFamilyCheck("crazy_eyes", &CheckCrazyEyesTexts);

} // namespace
