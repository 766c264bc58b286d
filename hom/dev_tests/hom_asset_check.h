#pragma once
// The asset check: room by room, the images a room's layout file uses
// against the image files on disk under the room's naming convention
// (the room folder and "english/", named after the room or its file).
// Missing, conflicting (one name with several files), orphaned (on disk,
// used by no layer) and unconventionally named images become findings.
// The constructor runs the whole check; ReportErrors writes the findings
// into the log. Nothing but log entries is written, no data changed.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"

namespace hom {

struct RoomInfo;
struct RoomLayerRecord;

class HOMAssetCheck {
public:
    struct RoomAssetInfo {
        // The image names it when the image's text is part of one of its paths.
        bool MatchesImage(const std::string& image) const;

        std::string name; // lower-cased base name
        bool used = false;
        std::vector<std::string> paths; // lower-cased, in the order found
    };
    struct Error {
        const RoomInfo* room = nullptr;
        std::string text;
    };

    HOMAssetCheck();
    HOMAssetCheck(const HOMAssetCheck&) = delete;
    HOMAssetCheck& operator=(const HOMAssetCheck&) = delete;

    // Writes the findings, one log entry each (bad data or warning level),
    // and empties the list; the number written.
    int32_t ReportErrors(bool asBadData);
    void AddError(const std::string& text);

    const std::vector<Error>& Errors() const { return errors_; }

private:
    void CheckAllRooms();
    void CheckRoom(const RoomInfo& room);
    void CollectAssets(const std::string& name);
    void ScanPattern(const std::string& pattern);
    void CheckLayerImage(const std::string& image);
    void CheckLayerName(const RoomLayerRecord& layer);

    std::vector<Error> errors_;
    std::vector<RoomAssetInfo*> assets_; // first-seen order; the set owns them
    num::NamedSet<RoomAssetInfo*> assetSet_{true, true, false};
    const RoomInfo* currentRoom_ = nullptr;
    std::string roomFolder_;
    std::string fileBase_;
};

} // namespace hom
