#pragma once
// A video item's place on the letterbox bars' list: asked for while the
// item's scene plays, given up when it stops and whenever a room other than
// the item's is resumed. Asking twice, or giving up a place not held,
// changes nothing. Main thread only.
namespace hom {

class HOMItem;
class HOMRoom;
struct NonInteractiveScenesInfo;

class VideoBarsRequest {
public:
    // Listens to room resumes until destroyed.
    explicit VideoBarsRequest(HOMItem& item);
    ~VideoBarsRequest();
    VideoBarsRequest(const VideoBarsRequest&) = delete;
    VideoBarsRequest& operator=(const VideoBarsRequest&) = delete;

    // On: the item's scene (null for none) goes under the bars.
    void Show(bool on, const NonInteractiveScenesInfo* scene = nullptr);

private:
    static void OnRoomResumed(HOMRoom* resumed, void* subscriber, void* self);

    HOMItem& item_;
    bool shown_ = false;
};

} // namespace hom
