/*
 * Draws an item once into a pooled render target, then shows that picture as a single quad until
 * the record's counter runs out. CreateCache stores a record, lets the start hook adjust it and
 * fills the picture; after that Tick advances the record and RenderMain draws it. A record holds
 * its image until it leaves the list, and Tick, Stop and ForgetItem each hand the image back
 * before dropping the record. The fade kind sets the alpha through the hooks and keeps the real
 * item hidden while its picture is shown.
 */
#include "hom/minigames/itemanim/pictures/hom_minigame_imagecacheanim.h"

#include <algorithm>
#include <cmath>

#include "engine/math/colour.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/util/log.h"
#include "engine/vfx/render_target_quad.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/minigames/itemanim/pictures/picture_kit.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_imagecacheanim";

} // namespace

// Set just while Fill draws, so that a CreateCache for an item of the same room is refused during
// that time instead of nesting one capture in another.
const HOMRoom* HOMMinigameImageCacheAnim::cachingRoom = nullptr;

bool HOMMinigameImageCacheAnim::CreateCache(HOMItem* item, int32_t direction, bool withChildren)
{
    if (!item || !item->room || cachingRoom == item->room)
        return false;
    CacheRecord record;
    record.item = item;
    // Start and end are equal, so the picture stands still unless a hook changes one of them.
    record.startPosition = record.endPosition = item->GetPos(true);
    record.startSize = record.endSize = item->size;
    record.counter.Start(parameters.GetFloat("time", 1.0f));
    record.direction = direction;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float pixelsX = item->size.x * static_cast<float>(screen.width);
    const float pixelsY = item->size.y * static_cast<float>(screen.height);
    const float width = std::ceil(pixelsX);
    const float height = std::ceil(pixelsY);
    // The rounded size counts: 1.2 pixels become 2 and pass, 1.0 stays 1 and is refused. The
    // negated form refuses NaN as well.
    if (!(width > 1.0f && height > 1.0f))
        return false;
    record.image = Graphics::AcquireCacheImage(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 32,
                                               __FILE__, "hom::HOMMinigameImageCacheAnim::CreateCache", __LINE__);
    if (!record.image) {
        LOG_MSG(util::MSG_FATAL, kLog) << "Error creating ImageCache!!!";
        return false;
    }
    // Rounding up leaves the last column and row partly used: 100.5 pixels give an image 101 wide
    // and an extent of about 0.995.
    record.uvExtent = math::Vec2(pixelsX / width, pixelsY / height);
    // The list holds a copy, so the hooks and Fill work on records.back(). A growing list moves
    // its records, so no reference may be kept across calls.
    records.push_back(record);
    OnRecordStarted(records.back());
    Fill(records.back(), withChildren);
    OnCacheFilled(records.back());
    return true;
}

void HOMMinigameImageCacheAnim::Fill(CacheRecord& record, bool withChildren)
{
    if (!record.image->BeginRender())
        return;
    record.image->Clear(0);
    cachingRoom = record.item->room;
    DrawHiddenBody(record.item, {0.0f, 0.0f}, {0.0f, 0.0f}, 1.0f);
    if (withChildren) {
        // Children keep their distance from the piece, which is drawn at the origin: a child at
        // 0.35 in a piece at 0.30 lands at 0.05.
        for (HOMItem* child : record.item->children)
            if (child->IsVisible())
                child->RenderBody(child->GetPos(true) - record.startPosition, {0.0f, 0.0f}, 1.0f);
    }
    record.image->EndRender();
    cachingRoom = nullptr;
}

void HOMMinigameImageCacheAnim::Stop()
{
    for (CacheRecord& record : records) {
        record.counter.remaining = -1.0f;
        // The hook runs while the record still has its image and its item.
        OnRecordFinished(record);
        Graphics::FreeCacheImage(record.image);
    }
    records.clear();
}

bool HOMMinigameImageCacheAnim::IsAnimatingItem(HOMItem* item, int32_t)
{
    return std::any_of(records.begin(), records.end(), [item](const CacheRecord& r) { return r.item == item; });
}

void HOMMinigameImageCacheAnim::ForgetItem(HOMItem* item, int32_t)
{
    for (size_t at = records.size(); at-- > 0;) {
        if (records[at].item != item)
            continue;
        Graphics::FreeCacheImage(records[at].image);
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void HOMMinigameImageCacheAnim::Tick(float dt)
{
    for (size_t at = records.size(); at-- > 0;) {
        CacheRecord& record = records[at];
        record.counter.Tick(dt);
        if (!record.counter.IsExpired()) {
            TickRecord(record, dt);
            continue;
        }
        // An expired record gets no last TickRecord, so the end hook has to set the final state
        // itself.
        OnRecordFinished(record);
        Graphics::FreeCacheImage(record.image);
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void HOMMinigameImageCacheAnim::RenderMain(const math::Vec2& offset, float scale)
{
    for (CacheRecord& record : records)
        RenderRecord(record, offset, scale);
}

void HOMMinigameImageCacheAnim::RenderRecord(CacheRecord& record, const math::Vec2& offset, float scale)
{
    Graphics* graphics = Graphics::Get();
    if (!graphics || !record.image || !record.image->valid)
        return;
    const float p = record.counter.GetProgress();
    const math::Vec2 size = (record.startSize + (record.endSize - record.startSize) * p) * scale;
    const math::Vec2 position =
        (record.startPosition + (record.endPosition - record.startPosition) * p - offset) * scale;
    // Whole turns drop out: 720 degrees become 0 and take the plain quad. The rotated quad is
    // placed by its centre, hence the added half size.
    const float angle = std::fmod(record.rotation, 360.0f);
    const uint32_t colour = math::MakeARGB(1.0f, 1.0f, 1.0f, record.alpha);
    const math::Vec2 from = vfx::MapToTexture(*record.image, {0.0f, 0.0f});
    const math::Vec2 to = vfx::MapToTexture(*record.image, record.uvExtent);
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    const uint32_t count =
        std::fabs(angle) <= 0.00001f
            ? Graphics::BuildQuad(position, size, from, to, colour, vertices)
            : Graphics::BuildRotatedQuad(position + size * 0.5f, size, angle, from, to, colour, vertices);
    record.image->Bind(0);
    graphics->DrawArray(vertices, count, kPrimTriangleList);
}

// --- Fade ----------------------------------------------------------------------------------------

bool HOMMinigameFadeCacheAnim::OnReveal(HOMItem* item, int32_t)
{
    if (!item)
        return true;
    item->SetVisible(true);
    // Without a picture to fade in, the piece shows at once: left hidden,
    // nothing would ever show it again.
    if (CreateCache(item, 1, true))
        SetTempInvisible(item, true);
    return true;
}

bool HOMMinigameFadeCacheAnim::OnRemove(HOMItem* item, int32_t)
{
    if (!item)
        return true;
    // The picture is taken before the piece is hidden. The result is not needed, because the piece
    // is hidden either way.
    CreateCache(item, -1, true);
    item->SetVisible(false);
    return true;
}

void HOMMinigameFadeCacheAnim::TickRecord(CacheRecord& record, float)
{
    const float p = record.counter.GetProgress();
    // At a quarter of the time a revealed piece has alpha 0.25 and a removed one 0.75.
    record.alpha = record.direction > 0 ? p : 1.0f - p;
}

void HOMMinigameFadeCacheAnim::OnRecordFinished(CacheRecord& record)
{
    // Only a reveal has a temporary hiding to lift; a removed piece stays hidden through OnRemove.
    if (record.direction > 0 && record.item)
        SetTempInvisible(record.item, false);
}

void RegisterImageCacheItemAnims(HOMMinigameItemAnimFactory& factory)
{
    factory.Register("cache_fade", &MakeItemAnim<HOMMinigameFadeCacheAnim>);
}

} // namespace hom
