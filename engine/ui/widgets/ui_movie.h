#pragma once
// Widgets that play Theora clips inside a screen: the movie plays one clip,
// once or looping; the stream plays a list of clips one after another, in
// order or at random, and can be told which clip to play next. Both fit
// the clip into the widget without distorting it (cropping the sides of a
// wider clip, bars beside a narrower one, a near match stretched) and
// report the start and end of clips through the clip_started and
// clip_ended events. Clips decode on the video kit's threads; the widgets
// touch them on the main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/ui_widget.h"

class TheoraStream;

namespace ui {

// Where a clip of p x q pixels goes inside a widget.
struct ClipFit {
    math::Vec2 uvMin{0.0f, 0.0f};
    math::Vec2 uvMax{1.0f, 1.0f};
    math::Vec2 offset{0.0f, 0.0f}; // from the widget's corner
    math::Vec2 size{0.0f, 0.0f};
};
// `extent` is the widget's size, `screenW` x `screenH` the screen in
// pixels, `uvLimit` the largest texture coordinates of the picture.
ClipFit FitClip(float p, float q, const math::Vec2& extent, float screenW, float screenH, const math::Vec2& uvLimit);

// The clip a widget owns, with its fit and its drawing.
class ClipView {
public:
    ClipView() = default;
    ~ClipView();
    ClipView(const ClipView&) = delete;
    ClipView& operator=(const ClipView&) = delete;

    // A new clip of the file; false (and no clip) when it cannot be opened.
    bool Open(const std::string& fileName);
    void Close();
    TheoraStream* Get() const { return clip_.get(); }
    // Blocks for at most 25 tries 10 ms apart until a frame is decoded.
    void WaitForFrame();
    // Takes the frame due into the clip's texture.
    void Update();
    void Fit(const math::Vec2& extent);
    // One quad at `at` (the widget's corner, transformed) through the
    // widget's render transform, in the widget's colour.
    void Draw(const UIWidget& widget, const math::Vec2& at, const math::Vec2& offset, float scale) const;

    ClipFit fit;
    math::Vec2 fittedSize{-1.0f, -1.0f};

private:
    std::unique_ptr<TheoraStream> clip_;
};

class UIMovieWidget : public UIWidget {
public:
    static constexpr int32_t kKind = 10;

    explicit UIMovieWidget(UIWidget* parent = nullptr, const std::string& name = "");
    ~UIMovieWidget() override;

    bool Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent) override;
    bool Load(const luaplus::Value& table) override;
    // The clip's frame; its end fires clip_ended and, unless it loops,
    // deletes it.
    bool Tick(float dt) override;
    // The clip and the children; no state image and no text.
    bool Render(bool force) override;
    UIWidget* Clone() override;
    bool WriteProperties(script::WriteLua& writer) override;

    void SetClip(const std::string& fileName);
    void SetLooping(bool looping);
    bool IsLooping() const;
    TheoraStream* GetClip() const { return view.Get(); }

    ClipView view;

private:
    // What the screen asked for, written back as it was asked even when the
    // clip did not open or has ended.
    std::string clipName;
    bool looping = true;
};

class UIStreamWidget : public UIWidget {
public:
    static constexpr int32_t kKind = 27;

    struct Stream {
        std::string fileName;
        void* userValue = nullptr; // not owned
    };

    explicit UIStreamWidget(UIWidget* parent = nullptr, const std::string& name = "");
    ~UIStreamWidget() override;

    bool Load(const luaplus::Value& table) override;
    // Plays, switches at a clip's end or on a `next` request, and starts
    // the clip due once the widget is shown.
    bool Tick(float dt) override;
    UIWidget* Clone() override;
    bool WriteProperties(script::WriteLua& writer) override;
    // Hidden, the clip goes; shown again, the same entry starts over.
    void OnVisibilityChanged(UIWidget* widget) override;
    // The clip, between the state image and the text.
    void PostRender() override;

    // An empty name is ignored.
    void AddStream(const std::string& fileName, void* userValue);
    // Every entry of that name (case ignored).
    void RemoveStream(const std::string& fileName);
    void ClearStreams();
    int32_t GetStreamCount() const { return static_cast<int32_t>(streams.size()); }
    bool IsValidIndex(int32_t index) const { return index >= 0 && index < GetStreamCount(); }
    // The user value of the entry at `current`; null when none.
    void* GetCurrentUserValue() const;
    TheoraStream* GetClip() const { return view.Get(); }
    // The next index of random play: a bag of the indices not played yet,
    // never repeating the current one across a refill.
    int32_t PickRandom();

    std::vector<Stream> streams;
    std::vector<int32_t> randomBag;
    int32_t current = -1;
    int32_t next = -1; // an index to switch to at the next tick; -1 none
    bool randomStream = false;
    bool paused = false;
    bool endPending = true;
    ClipView view;

private:
    bool StartStream(int32_t index);
    // After a change of the list: a single stream loops.
    void OnStreamsChanged();
};

} // namespace ui
