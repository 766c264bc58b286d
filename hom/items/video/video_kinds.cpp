/*
 * Ties kind names to the functions that make the video items, and gives the cutscene bars access
 * to a video item's skip flags.
 */
#include "hom/items/video/video_kinds.h"

#include <string>

#include "hom/items/hom_item_factory.h"
#include "hom/items/video/hom_item_cutscene.h"
#include "hom/items/video/hom_item_stream.h"
#include "hom/items/video/hom_item_video.h"

namespace hom {

namespace {

HOMItem* MakeEntry(HOMRoom* room, const std::string& type) { return new HOMItemVFXEntry(room, type); }

class VideoPlayers : public CutsceneBarVideos {
public:
    VideoSkipFlags* Player(HOMItem* videoItem) override
    {
        auto* video = dynamic_cast<HOMItemVideo*>(videoItem);
        if (!video || !video->entry)
            return nullptr;
        // Refreshed from the entry at each call. The returned pointer leads into the item, so it
        // must not outlive it.
        video->skipFlags.canSkip = video->entry->CanSkip();
        return &video->skipFlags;
    }
};

} // namespace

void RegisterVideoKinds(HOMItemFactory& factory)
{
    factory.AddKind("video", &MakeItemKind<HOMItemVideo>);
    factory.AddKind("videoswitch", &MakeItemKind<HOMItemVideoSwitch>);
    factory.AddKind("cutscene", &MakeItemKind<HOMItemCutscene>);
    factory.AddKind("stream", &MakeItemKind<HOMItemStream>);
    factory.AddKindWithData("container", "container", &MakeEntry);
    // The list includes "video" as well; its own class is registered above first, because a key
    // already taken stays as it is.
    for (const std::string& type : CutsceneEntryTypes())
        factory.AddKindWithData(type, type, &MakeEntry);
    RegisterRoomItemElement();
}

void InstallVideoPlayers(bool on)
{
    // Static, so the installed pointer stays valid after this call.
    static VideoPlayers players;
    CutsceneBarVideos::Install(on ? &players : nullptr);
}

} // namespace hom
