/*
 * Darkens a room item by item: Collect gives each visible item a slice of the half's progress, and
 * Render scales the item's colour by how far its slice has run. The outgoing half collects in
 * Setup. For the incoming half OnFromCompleted sets waiting, and Tick then calls Collect until the
 * new room is there and only after that loads the cutscene. Items are held by bare pointer, so
 * they must stay alive while the half draws them.
 */
#include "hom/room_transitions/hom_room_transition_blackout.h"

#include "engine/gameflow/cutscene_videos.h"
#include "engine/gameflow/transitions/screen_quads.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/presentation/presentation_data.h"

namespace hom {

HOMRoomTransitionBlackout::HOMRoomTransitionBlackout(const RoomTransitionInfo& data, const std::string& room,
                                                     PlayView* owner, bool reverse)
    : HOMRoomTransition(data, room, owner), reverseOrder(reverse)
{
}

void HOMRoomTransitionBlackout::Setup()
{
    Collect();
    LoadCutscene();
}

void HOMRoomTransitionBlackout::Collect()
{
    HOMRoom* room = CurrentRoom();
    if (!room)
        return;
    if (waiting) {
        // The room being left can still be current here, so a room that is loading or bears the
        // old name is not taken; Tick tries again.
        if (room->IsLoading() || util::EqualsNoCase(room->GetName(), oldRoomName))
            return;
        waiting = false;
    }
    for (HOMItem* item : room->items)
        if (item->IsVisible())
            items.push_back({item, 0.0f, 1.0f});
    const size_t n = items.size();
    // A single item keeps the whole range 0 to 1 it was added with.
    if (n <= 1)
        return;
    const float count = static_cast<float>(n);
    for (size_t i = 0; i < n; ++i) {
        // With four items the slices are 0 to 0.25, 0.25 to 0.5 and so on; in reverse order the
        // first item has k = 3 and gets 0.75 to 1.
        const float k = static_cast<float>(reverseOrder ? n - 1 - i : i);
        items[i].start = k / count;
        items[i].end = (k + 1.0f) / count;
    }
}

void HOMRoomTransitionBlackout::LoadCutscene()
{
    cutscene = nullptr;
    if (row->IntermediateSprite.empty())
        return;
    gameflow::CutsceneVideos& videos = gameflow::CutsceneVideos::Current();
    const std::string base = "cutscenes/" + row->IntermediateSprite;
    cutscene = videos.GetVideo(base + (incoming ? "_to" : "_from") + ".lua");
    if (!cutscene)
        cutscene = videos.GetVideo(base + ".lua");
    if (!cutscene)
        return;
    const float length = static_cast<float>(cutscene->FrameCount()) * cutscene->FrameTime();
    // Only a longer cutscene restarts the counter: 60 frames of 0.05 make 3, which replaces a
    // duration of 2 but leaves one of 4 alone.
    if (length > phaseOne.duration)
        phaseOne.Start(length);
}

void HOMRoomTransitionBlackout::OnFromCompleted()
{
    HOMRoomTransition::OnFromCompleted();
    HOMRoom* room = CurrentRoom();
    // Noted while the old room is still current, for Collect to compare against.
    oldRoomName = room ? room->GetName() : std::string();
    waiting = true;
}

void HOMRoomTransitionBlackout::Tick(float dt)
{
    // The incoming half's cutscene is asked for once, when the new room is
    // there: asking again restarts it.
    if (waiting) {
        Collect();
        if (!waiting)
            LoadCutscene();
    }
    if (cutscene)
        cutscene->Advance(dt);
    HOMRoomTransition::Tick(dt);
}

void HOMRoomTransitionBlackout::Render()
{
    const float p = GetProgress();
    for (const Entry& entry : items) {
        // The item belongs to the room, so its colour is changed for this one draw and then put
        // back. For a slice from 0.25 to 0.5, progress 0.3 gives a light of 0.8; alpha is left
        // alone.
        const math::Vec4 kept = entry.item->colour;
        float light = 1.0f;
        if (p > entry.end)
            light = 0.0f;
        else if (p >= entry.start && entry.end > entry.start)
            light = 1.0f - (p - entry.start) / (entry.end - entry.start);
        entry.item->colour = math::Vec4(kept.x * light, kept.y * light, kept.z * light, kept.w);
        entry.item->Render({0.0f, 0.0f}, 1.0f);
        entry.item->colour = kept;
    }
    if (cutscene)
        cutscene->Render({0.0f, 0.0f});
    if (p > 0.9f) {
        // At progress 0.95 the alpha is 1 - 0.05 * 10 = 0.5. The mask drops the white and keeps
        // the alpha, which leaves black over items and cutscene alike.
        gameflow::quads::Add({0.0f, 0.0f}, {1.0f, 1.0f}, WhiteWithAlpha(1.0f - (1.0f - p) * 10.0f) & 0xFF000000u);
        gameflow::quads::Flush();
    }
}

} // namespace hom
