/*
 * Replaces a piece's image at once and plays a transition between the old and new pictures in its
 * place. OnChange reads the current image, sets the new one, hides the piece and adds a record
 * with both sprites; Tick runs the counter and at its end shows the piece again, may spawn an
 * effect and drops the record. The transitions share that path and differ mainly in RenderImage,
 * which draws a record from its progress. OnRecordStarted and OnRecordFinished bracket a record's
 * life for those that need state of their own. A piece being animated gets no second record.
 */
#include "hom/minigames/itemanim/pictures/hom_minigame_changeimageanim.h"

#include <algorithm>
#include <cmath>

#include "engine/math/colour.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/vfx/fade/fade_factory.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/minigames/itemanim/pictures/picture_kit.h"
#include "hom/rooms/hom_room.h"

namespace hom {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kShadow = 0x80000000u;

uint32_t White(float alpha) { return math::MakeARGB(1.0f, 1.0f, 1.0f, alpha); }

// The sprite's image size in screen fractions, times the view scale.
math::Vec2 Drawn(const ui::UISprite& sprite, float scale) { return sprite.GetSize() * scale; }

void Draw(ui::UISprite& sprite, const math::Vec2& at, const math::Vec2& size, uint32_t colour)
{
    if (!sprite.HasImage())
        return;
    sprite.SetTransform(at, size, 0.0f, colour);
    sprite.Render();
}

void DrawClipped(ui::UISprite& sprite, const math::Vec2& at, const math::Vec2& size, const math::Vec2& clipMin,
                 const math::Vec2& clipMax)
{
    if (!sprite.HasImage())
        return;
    sprite.SetTransform(at, size, 0.0f, kWhite);
    sprite.RenderClipped(clipMin, clipMax);
}

// A name with a '.' is a file, found in the piece's room folder unless it
// names a folder itself; a file's texture window is cut to the piece's size.
void LoadSprite(ui::UISprite& sprite, const std::string& name, const HOMItem* item)
{
    if (name.find('.') == std::string::npos) {
        sprite.Create(name, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    } else {
        const bool inRoom = name.find('/') == std::string::npos && item->room;
        sprite.Create(inRoom ? item->room->folder + "/" + name : name, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
        // For a file twice as wide as the piece, say 0.5 against 0.25, uvMax.x becomes 0.5 and
        // half the texture's width is used. Zero sizes are kept out of the division.
        const math::Vec2 natural = sprite.GetSize();
        if (sprite.HasImage() && natural.x > 0.0f && natural.y > 0.0f)
            sprite.uvMax = {item->size.x / natural.x, item->size.y / natural.y};
    }
    sprite.Tick(0.0f);
}

} // namespace

// Defined here, where the fade headers are included, because destroying a record also destroys its
// fade.
HOMMinigameItemAnimChangeImage::ChangeRecord::~ChangeRecord() = default;

// --- The common machinery ------------------------------------------------------------------------

bool HOMMinigameItemAnimChangeImage::OnChange(HOMItem* item, const std::string& image, int32_t effect, int32_t)
{
    if (!item)
        return true;
    bool isName = false;
    // The old name has to be taken before SetImage replaces it; item->image serves when the
    // display image is empty.
    std::string current = item->GetDisplayImage(true, isName);
    if (current.empty())
        current = item->image;
    if (util::EqualsNoCase(current, image))
        return true;
    item->SetImage(image);
    // The new image is already set here. A piece in mid-transition keeps its running record, and
    // the image set last appears when that record ends.
    if (!active || IsAnimatingItem(item, 0))
        return true;
    auto record = std::make_unique<ChangeRecord>();
    record->item = item;
    record->position = item->GetPos(true);
    record->effect = effect != 0;
    record->counter.Start(GetDuration());
    LoadSprite(record->oldSprite, current, item);
    LoadSprite(record->newSprite, image, item);
    ChangeRecord& started = *record;
    records.push_back(std::move(record));
    SetTempInvisible(item, true);
    OnRecordStarted(started);
    return true;
}

void HOMMinigameItemAnimChangeImage::Stop()
{
    for (auto& record : records)
        SetTempInvisible(record->item, false);
}

bool HOMMinigameItemAnimChangeImage::IsAnimatingItem(HOMItem* item, int32_t)
{
    return std::any_of(records.begin(), records.end(), [item](const auto& r) { return r->item == item; });
}

void HOMMinigameItemAnimChangeImage::FinishAll()
{
    // Expiring the counters and ticking by zero sends the records through the normal ending,
    // effects included.
    for (auto& record : records)
        record->counter.remaining = -1.0f;
    Tick(0.0f);
}

void HOMMinigameItemAnimChangeImage::Tick(float dt)
{
    // Backwards, as finished records are erased by index.
    for (size_t at = records.size(); at-- > 0;) {
        ChangeRecord& record = *records[at];
        record.counter.Tick(dt);
        if (!record.counter.IsExpired())
            continue;
        SetTempInvisible(record.item, false);
        // The effect needs a nonzero effect value given to OnChange, a name in params and a room
        // to spawn in.
        if (record.effect && !params.empty() && record.item->room)
            record.item->room->SpawnEffectOnItem(params, record.item, record.item, 1);
        OnRecordFinished(record, true);
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void HOMMinigameItemAnimChangeImage::RenderMain(const math::Vec2& offset, float scale)
{
    for (auto& record : records)
        RenderImage(*record, offset, scale);
}

void HOMMinigameItemAnimChangeImage::ForgetItem(HOMItem* item, int32_t)
{
    for (size_t at = records.size(); at-- > 0;) {
        if (records[at]->item != item)
            continue;
        OnRecordFinished(*records[at], false);
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

// --- The transitions -------------------------------------------------------------------------------

void HOMMinigameItemAnimSwapImage::RenderImage(ChangeRecord& record, const math::Vec2& offset, float scale)
{
    // s rises from 0 to 1 at half time and falls back to 0, so the pictures part and come together
    // again. At view scale 1 an image 0.2 wide is 0.05 off its place at the peak, the new one to
    // one side and the old one to the other.
    const float s = std::sin(record.counter.GetProgress() * 3.14159f);
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const math::Vec2 shadow(8.0f * s * scale / static_cast<float>(screen.width),
                            8.0f * s * scale / static_cast<float>(screen.height));
    const math::Vec2 newSize = Drawn(record.newSprite, scale);
    const math::Vec2 oldSize = Drawn(record.oldSprite, scale);
    const math::Vec2 newAt =
        (record.position + math::Vec2(0.25f * s * newSize.x, 0.1f * s * newSize.y) - offset) * scale;
    const math::Vec2 oldAt =
        (record.position - math::Vec2(0.25f * s * oldSize.x, 0.1f * s * oldSize.y) - offset) * scale;
    const auto both = [&](ui::UISprite& sprite, const math::Vec2& at, const math::Vec2& size) {
        Draw(sprite, at + shadow, size, kShadow);
        Draw(sprite, at, size, kWhite);
    };
    // The old picture is on top until half time, then the new one; the order changes when they are
    // furthest apart.
    if (record.counter.GetProgress() < 0.5f) {
        both(record.newSprite, newAt, newSize);
        both(record.oldSprite, oldAt, oldSize);
    } else {
        both(record.oldSprite, oldAt, oldSize);
        both(record.newSprite, newAt, newSize);
    }
}

void HOMMinigameItemAnimFadeImage::RenderImage(ChangeRecord& record, const math::Vec2& offset, float scale)
{
    const float p = record.counter.GetProgress();
    const math::Vec2 at = DrawnPlace(record, offset, scale);
    // Both are half opaque at p 0.5, so with usual alpha blending about a quarter of the
    // background shows through there.
    Draw(record.oldSprite, at, Drawn(record.oldSprite, scale), White(1.0f - p));
    Draw(record.newSprite, at, Drawn(record.newSprite, scale), White(p));
}

void HOMMinigameItemAnimFlipImage::RenderImage(ChangeRecord& record, const math::Vec2& offset, float scale)
{
    const float p = record.counter.GetProgress();
    ui::UISprite& sprite = p < 0.5f ? record.oldSprite : record.newSprite;
    // k is the share of the size that is drawn: 1 at the start, 0 at half time when the sprites
    // change over, and 1 at the end. At p 0.25 it is 0.5, so a width of 0.2 shrinks to 0.1 and the
    // left edge moves by 0.05, keeping the centre fixed.
    const float k = p < 0.5f ? 1.0f - 2.0f * p : 2.0f * p - 1.0f;
    math::Vec2 at = DrawnPlace(record, offset, scale);
    math::Vec2 size = Drawn(sprite, scale);
    if (vertical) {
        at.y += (1.0f - k) * size.y * 0.5f;
        size.y *= k;
    } else {
        at.x += (1.0f - k) * size.x * 0.5f;
        size.x *= k;
    }
    Draw(sprite, at, size, kWhite);
}

bool HOMMinigameItemAnimScaleImage::OnToggle(HOMItem* item, const std::string& image, bool flag, int32_t valueA,
                                             int32_t valueB)
{
    // The member is set just for this call, so that the start hook run inside OnChange sees it;
    // later plain changes find the earlier value again.
    const bool kept = shrink;
    shrink = flag;
    const bool answer = OnChange(item, image, valueA, valueB);
    shrink = kept;
    return answer;
}

void HOMMinigameItemAnimScaleImage::RenderImage(ChangeRecord& record, const math::Vec2& offset, float scale)
{
    // The factors step rather than climb (to 1.1 after the new image is at
    // full size; back to full size a quarter into a shrink): data is timed
    // to these curves.
    const float p = record.counter.GetProgress();
    ui::UISprite& whole = record.shrink ? record.newSprite : record.oldSprite;
    ui::UISprite& scaled = record.shrink ? record.oldSprite : record.newSprite;
    float b;
    // Growing: p 0.375 gives 0.5, and just past 0.75 the factor is 1.1, easing to 1. Shrinking:
    // 1.1 falls to 0.1 just before p 0.25, then restarts at 1 and ends at 0.
    if (!record.shrink)
        b = p <= 0.75f ? p / 0.75f : 1.0f + 0.4f * (1.0f - p);
    else
        b = p < 0.25f ? 1.1f - 4.0f * p : 1.0f - (p - 0.25f) / 0.75f;
    const math::Vec2 at = DrawnPlace(record, offset, scale);
    Draw(whole, at, Drawn(whole, scale), kWhite);
    const math::Vec2 size = Drawn(scaled, scale);
    Draw(scaled, at + size * ((1.0f - b) * 0.5f), size * b, kWhite);
}

void HOMMinigameItemAnimRollImage::RenderImage(ChangeRecord& record, const math::Vec2& offset, float scale)
{
    const float p = record.counter.GetProgress();
    const float sign = reverse ? -1.0f : 1.0f;
    const math::Vec2 at = DrawnPlace(record, offset, scale);
    // Each picture is moved but clipped to its resting rectangle, so it seems to roll through a
    // fixed window.
    const auto roll = [&](ui::UISprite& sprite, float shift) {
        const math::Vec2 size = Drawn(sprite, scale);
        const math::Vec2 moved = vertical ? math::Vec2(0.0f, sign * shift * size.y)
                                          : math::Vec2(sign * shift * size.x, 0.0f);
        DrawClipped(sprite, at + moved, size, at, at + size);
    };
    // The new picture runs one full length behind the old. At p 0.25 with both 0.2 wide, the old
    // one is shifted by 0.05 and the new one by -0.15, so their edges meet.
    roll(record.oldSprite, p);
    roll(record.newSprite, p - 1.0f);
}

void HOMMinigameItemAnimSweepImage::RenderImage(ChangeRecord& record, const math::Vec2& offset, float scale)
{
    Graphics* graphics = Graphics::Get();
    const float c = record.counter.GetProgress();
    const math::Vec2 at = DrawnPlace(record, offset, scale);
    const math::Vec2 size = Drawn(record.oldSprite, scale);
    Draw(record.newSprite, at, size, kWhite);
    if (!graphics || !record.oldSprite.HasImage())
        return;
    // The old image over the piece, opaque on one side of the split column,
    // clear on the other, with a soft edge at the column.
    const float g = left ? 1.0f - c : c;
    const uint32_t edgeLeft = White(left ? 1.0f : 0.0f);
    // Sweeping left, the split runs from the right edge to the left and its alpha falls from 1 to
    // 0. At c 0.25 it stands at 0.75 of the width with alpha 0.75: the old picture goes from 1 to
    // 0.75 on its left and from 0.75 to 0 on its right.
    const uint32_t split = White(1.0f - c);
    const uint32_t edgeRight = White(left ? 0.0f : 1.0f);
    const math::Vec2 uv0 = record.oldSprite.uvMin;
    const math::Vec2 uv1 = record.oldSprite.uvMax;
    const float splitX = at.x + g * size.x;
    const float splitU = uv0.x + g * (uv1.x - uv0.x);
    ScreenVertex vertices[2 * Graphics::kQuadVertexCount];
    const auto band = [&](float x0, float x1, float u0, float u1, uint32_t c0, uint32_t c1, ScreenVertex* out) {
        const math::Vec2 corners[4] = {{x0, at.y}, {x0, at.y + size.y}, {x1, at.y}, {x1, at.y + size.y}};
        const math::Vec2 uvs[4] = {{u0, uv0.y}, {u0, uv1.y}, {u1, uv0.y}, {u1, uv1.y}};
        const uint32_t colours[4] = {c0, c0, c1, c1};
        return Graphics::BuildQuadFromCorners(corners, uvs, colours, out);
    };
    uint32_t count = band(at.x, splitX, uv0.x, splitU, edgeLeft, split, vertices);
    // The second band is written right after the first band's vertices, so both go out in one
    // draw.
    count += band(splitX, at.x + size.x, splitU, uv1.x, split, edgeRight, vertices + count);
    record.oldSprite.BindTexture();
    graphics->DrawArray(vertices, count, kPrimTriangleList);
}

void HOMMinigameItemAnimFadeFXImage::Start()
{
    if (params.empty())
        return;
    // A parameter such as wipe[glow] gives the fade name wipe and leaves glow in params, which is
    // where Tick looks for the effect to spawn.
    std::string head;
    std::string inside;
    util::SplitBrackets(params, head, inside, '[', ']');
    fadeName = head;
    params = inside;
}

void HOMMinigameItemAnimFadeFXImage::OnRecordStarted(ChangeRecord& record)
{
    record.fade = vfx::FadeFactory::Get().CreateNamedOrRandom(fadeName, 8, 6);
}

void HOMMinigameItemAnimFadeFXImage::OnRecordFinished(ChangeRecord& record, bool) { record.fade.reset(); }

void HOMMinigameItemAnimFadeFXImage::RenderImage(ChangeRecord& record, const math::Vec2& offset, float scale)
{
    if (!record.fade)
        return;
    const math::Vec2 at = DrawnPlace(record, offset, scale);
    const math::Vec2 size = Drawn(record.oldSprite, scale);
    Draw(record.oldSprite, at, size, kWhite);
    if (!record.newSprite.HasImage())
        return;
    // The new picture's texture must be bound before the fade renders, since the fade is handed
    // only its texture window. It is drawn over the old picture, in the old picture's size.
    record.newSprite.BindTexture();
    record.fade->Render(record.counter.GetProgress(), at, size, record.newSprite.uvMin, record.newSprite.uvMax);
}

namespace {

// The factory is given functions that take only the minigame, so the direction is fixed by
// template arguments.
template <bool Vertical> HOMMinigameItemAnim* MakeFlip(HOMMinigameBase* minigame)
{
    return new HOMMinigameItemAnimFlipImage(minigame, Vertical);
}
template <bool Vertical, bool Reverse> HOMMinigameItemAnim* MakeRoll(HOMMinigameBase* minigame)
{
    return new HOMMinigameItemAnimRollImage(minigame, Vertical, Reverse);
}
template <bool Left> HOMMinigameItemAnim* MakeSweep(HOMMinigameBase* minigame)
{
    return new HOMMinigameItemAnimSweepImage(minigame, Left);
}

} // namespace

void RegisterChangeImageItemAnims(HOMMinigameItemAnimFactory& factory)
{
    factory.Register("swapimage", &MakeItemAnim<HOMMinigameItemAnimSwapImage>);
    factory.Register("fadeimage", &MakeItemAnim<HOMMinigameItemAnimFadeImage>);
    factory.Register("flipimage_v", &MakeFlip<true>);
    factory.Register("flipimage_h", &MakeFlip<false>);
    factory.Register("scaleimage", &MakeItemAnim<HOMMinigameItemAnimScaleImage>);
    // The second template argument sets reverse, which turns the roll's shift negative, towards
    // smaller y or x.
    factory.Register("rollimage_vu", &MakeRoll<true, true>);
    factory.Register("rollimage_vd", &MakeRoll<true, false>);
    factory.Register("rollimage_hl", &MakeRoll<false, true>);
    factory.Register("rollimage_hr", &MakeRoll<false, false>);
    factory.Register("sweepimage_l", &MakeSweep<true>);
    factory.Register("sweepimage_r", &MakeSweep<false>);
    factory.Register("fadefx", &MakeItemAnim<HOMMinigameItemAnimFadeFXImage>);
}

} // namespace hom
