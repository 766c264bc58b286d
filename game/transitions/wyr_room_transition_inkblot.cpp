/*
 * Runs the change of room from a data row found by the names of its two rooms. AddBlots must come
 * first: it finds the row, starts the delays and sets the length of phaseOne, the clock that the
 * fade reads. Tick then starts the videos and places the inkblots as their delays run out, and
 * Render layers the result. When no row is found, record_ stays null and the framework's behaviour
 * is all that runs.
 */
#include "game/transitions/wyr_room_transition_inkblot.h"

#include <algorithm>

#include "engine/cutscene/vfx_entry.h"
#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/util/log.h"
#include "engine/vfx/splash/splash_primitive.h"
#include "game/data/wyr_data.h"
#include "hom/items/hom_item.h"
#include "hom/room_transitions/hom_room_transition_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/pair_key.h"
#include "hom/tables/presentation/presentation_data.h"

namespace {

hom::HOMRoomTransition* Make(const hom::RoomTransitionInfo& row, const std::string& room, hom::PlayView* state)
{
    return new WyrRoomTransitionInkblot(row, room, state);
}

} // namespace

void WyrRoomTransitionInkblot::Register()
{
    hom::HOMRoomTransitionFactory::Get().Register(kKey, &Make, nullptr, true);
}

std::string WyrRoomTransitionInkblot::DataName(const hom::RoomTransitionInfo& row)
{
    // A key without a separator serves whole as the name. Otherwise the separator is dropped as
    // one character.
    const size_t split = row.key.find(hom::kPairKeySeparator);
    if (split == std::string::npos)
        return row.key;
    return row.key.substr(0, split) + "_to_" + row.key.substr(split + 1);
}

WyrRoomTransitionInkblot::~WyrRoomTransitionInkblot()
{
    // The videos belong to the cache, so they are released, not deleted. Either may be null if its
    // delay had not run out.
    cutscene::VideoCache& videos = cutscene::VideoCache::Get();
    if (frontVideo_)
        videos.ReleaseVideo(frontVideo_);
    if (backVideo_)
        videos.ReleaseVideo(backVideo_);
}

void WyrRoomTransitionInkblot::AddBlots()
{
    const std::string name = DataName(*row);
    record_ = WyrInkblotTransitionData::Get().Find(name);
    if (!record_) {
        LOG_MSG(util::MSG_BADDATA, kSource) << "Error!! Wyr inkblot transition '" << name
                                            << "' does not have valid inkblot data!!";
        HOMRoomTransitionInkblot::AddBlots();
        return;
    }
    frontDelay_.Start(record_->VideoDelay);
    backDelay_.Start(record_->VideoBgDelay);
    fadeDelay_.Start(record_->FadeDelay);
    // The length must cover whatever ends last. With delays up to 1 s, an inkblot with Delay 2 and
    // Time 1.5, and a Duration of 3, it becomes 3.5 s.
    float length = std::max({record_->VideoDelay, record_->VideoBgDelay, record_->FadeDelay});
    pending_.clear();
    for (const WyrInkblot& inkblot : record_->Inkblots) {
        PendingSplash splash{&inkblot, {}};
        splash.delay.Start(inkblot.Delay);
        pending_.push_back(splash);
        length = std::max(length, inkblot.Time + inkblot.Delay);
    }
    length = std::max(record_->Duration, length);
    // A change of room holds the game; a row cannot make it last for ever.
    if (!(length <= kMaxLength)) {
        // The test is written as a negation so that a Duration that is not a number also ends up
        // here and gets the limit.
        LOG_MSG(util::MSG_BADDATA, kSource) << WyrInkblotTransitionData::kFile << " row '" << name
                                            << "': the change of room would last " << length << " s; it lasts "
                                            << kMaxLength << " s";
        length = kMaxLength;
    }
    phaseOne.Start(length);
}

void WyrRoomTransitionInkblot::Tick(float dt)
{
    HOMRoomTransitionInkblot::Tick(dt);
    // Asked after the framework's tick, which may have finished the change. The null test also
    // guards the uses of record_ below, including those in UpdateAlpha.
    if (IsFinished() || !record_)
        return;
    TickVideo(frontVideo_, frontDelay_, record_->Video, dt);
    TickVideo(backVideo_, backDelay_, record_->VideoBg, dt);
    // Runs from the back so that erasing an entry does not shift those still to be visited.
    for (size_t i = pending_.size(); i-- > 0;) {
        pending_[i].delay.Advance(dt);
        if (!pending_[i].delay.IsExpired())
            continue;
        PlaceSplash(*pending_[i].inkblot);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (frontVideo_)
        frontVideo_->Advance(dt);
    if (backVideo_)
        backVideo_->Advance(dt);
    UpdateAlpha(dt);
}

void WyrRoomTransitionInkblot::TickVideo(cutscene::VFXEntry*& video, math::Counter& delay, const std::string& name,
                                         float dt)
{
    // The video is fetched on the tick in which its delay runs out. If the cache gives none, the
    // expired delay stops further attempts.
    if (video || name.empty() || delay.IsExpired())
        return;
    delay.Advance(dt);
    if (delay.IsExpired())
        video = cutscene::VideoCache::Get().GetVideo(name);
}

void WyrRoomTransitionInkblot::PlaceSplash(const WyrInkblot& inkblot)
{
    // An inkblot whose item the room entered does not have is left out.
    hom::HOMRoom* room = CurrentRoom();
    hom::HOMItem* item = room ? room->FindItem(inkblot.Item, false, nullptr) : nullptr;
    if (!item || !splash)
        return;
    vfx::VFXSplashPrimitive* primitive = splash->AddPrimitive(inkblot.Type);
    if (!primitive)
        return;
    if (!inkblot.Inkblot.empty())
        primitive->Create(inkblot.Inkblot);
    primitive->SetPosition(item->GetCenter(true));
    primitive->SetScale(inkblot.Scale.x, inkblot.Scale.y, inkblot.Time);
    if (!inkblot.Effect.empty())
        splash->AttachEdgeEffect(primitive, inkblot.Effect, inkblot.Inkblot);
}

void WyrRoomTransitionInkblot::UpdateAlpha(float dt)
{
    if (!fadeDelay_.IsExpired()) {
        fadeDelay_.Advance(dt);
        if (!fadeDelay_.IsExpired())
            return;
    }
    // With a fade delay of 1 s and a length of 3 s, alpha at 2 s is 1 - (2 - 1) / (3 - 1) = 0.5.
    // The test f < d keeps the divisor above zero; when there is no time left to fade, the old
    // room goes from 1 to 0 at once after the delay.
    const float f = record_->FadeDelay;
    const float d = phaseOne.duration;
    const float t = phaseOne.GetElapsed();
    if (f < d && f <= t && t <= d)
        oldSceneAlpha = 1.0f - (t - f) / (d - f);
    else if (t > f)
        oldSceneAlpha = 0.0f;
    else
        oldSceneAlpha = 1.0f;
}

void WyrRoomTransitionInkblot::RenderBackground()
{
    if (backVideo_)
        backVideo_->Draw(math::Vec2(0.0f, 0.0f), 1.0f);
}

void WyrRoomTransitionInkblot::Render()
{
    // Drawing order is the layering: back video, then the framework's scene and splash, then the
    // front video over them.
    RenderBackground();
    HOMRoomTransitionInkblot::Render();
    if (frontVideo_)
        frontVideo_->Draw(math::Vec2(0.0f, 0.0f), 1.0f);
}
