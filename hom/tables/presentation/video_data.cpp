/*
 * Reads the three video tables. Animation and overlay rows become one record each, filed under
 * their Name, with a fallback for each field left out. Sync rows are grouped instead: rows that
 * share a Name add their entries, in file order, to one VideoSyncSet.
 */
#include "hom/tables/presentation/video_data.h"

#include <algorithm>

#include "engine/script/lua_readers.h"
#include "engine/util/tokenizer.h"
#include "hom/tables/table_enums.h"
#include "hom/tables/table_fields.h"

namespace hom {

using script::GetFloat;
using script::GetInt;
using script::GetString;

VideoAnimData::VideoAnimData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void VideoAnimData::ReadEntry(const luaplus::Value& e)
{
    auto* anim = new VideoAnimInfo;
    anim->Name = GetString(e, "Name", "");
    anim->Video = GetString(e, "Video", "");
    anim->Start = GetFlag(e, "Start", false);
    anim->IsBlocking = GetFlag(e, "IsBlocking", false);
    for (const std::string& frame : util::Tokenize(GetString(e, "Frames", ""), ",|"))
        anim->frames.push_back(ToIntOrDefault(frame, 0));
    // "30,10,20" is stored as 10, 20, 30, the ascending order VideoAnimInfo promises. A piece that
    // is no number counts as frame 0, and repeated frames stay.
    std::sort(anim->frames.begin(), anim->frames.end());
    AddRecord(anim->Name, anim);
}

VideoOverlayData::VideoOverlayData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void VideoOverlayData::ReadEntry(const luaplus::Value& e)
{
    auto* overlay = new VideoOverlayInfo;
    overlay->Name = GetString(e, "Name", "");
    overlay->Type = GetString(e, "Type", "");
    overlay->UIPanel = GetString(e, "UIPanel", "");
    overlay->Text = GetString(e, "Text", "");
    overlay->EmbedItem = GetString(e, "EmbedItem", "");
    overlay->EmbedLayer = GetInt(e, "EmbedLayer", -1);
    overlay->DisableSkip = GetFlag(e, "DisableSkip", false);
    overlay->RenderOverUI = GetFlag(e, "RenderOverUI", false);
    AddRecord(overlay->Name, overlay);
}

VideoSyncData::VideoSyncData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void VideoSyncData::ReadEntry(const luaplus::Value& e)
{
    const std::string name = GetString(e, "Name", "");
    if (name.empty())
        return;
    // The set is made before the rest of the row is checked, so a name whose rows all lack
    // VideoObj or Target still has a set, one without entries.
    VideoSyncSet* set = FindOrAdd(name, [&] { return new VideoSyncSet{name, {}}; });
    auto sync = std::make_unique<VideoSyncInfo>();
    sync->VideoObj = GetString(e, "VideoObj", "");
    sync->Target = GetString(e, "Target", "");
    sync->FrameFrom = GetInt(e, "FrameFrom", -1);
    sync->FrameTo = GetInt(e, "FrameTo", -1);
    sync->SyncPos = GetFlag(e, "SyncPos", false);
    sync->SyncRot = GetFlag(e, "SyncRot", false);
    sync->SyncScale = GetFlag(e, "SyncScale", false);
    sync->SyncAlpha = GetFlag(e, "SyncAlpha", false);
    sync->params.Parse(GetString(e, "Parameters", ""), true);
    sync->alignSrc = math::Vec2(GetFloat(e, "AlignSrcX", 0.5f), GetFloat(e, "AlignSrcY", 0.5f));
    sync->alignTarget = math::Vec2(GetFloat(e, "AlignTargetX", 0.5f), GetFloat(e, "AlignTargetY", 0.5f));
    // An entry needs both the video and the item that goes with it. One that lacks either is not
    // moved into the set, and its unique_ptr frees it on return.
    if (!sync->VideoObj.empty() && !sync->Target.empty())
        set->entries.push_back(std::move(sync));
}

} // namespace hom
