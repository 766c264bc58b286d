/*
 * Drives FbCamera and its keyboard controller against a recording renderer and checks the
 * resulting basis vectors, projection values, scene calls and log messages. Tests that need a
 * renderer create a RecordingGraphics before the camera, because the camera reads the screen size
 * from it when built and sends its scene calls to it later; one test runs with no renderer at all.
 * For movement, a held key first sets an axis on the controller, and the camera's Update then
 * turns that axis into a step or a turn scaled by the frame time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/camera/cam_controller_kb.h"
#include "engine/camera/fb_camera.h"
#include "engine/input/keyboard.h"
#include "engine/util/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"

namespace {

using math::Vector3D;

// Absolute tolerance per component; it absorbs float rounding from normalising but still shows a
// missing normalisation in the key tests.
constexpr float kTolerance = 1e-5f;

void ExpectVector(const Vector3D& v, float x, float y, float z)
{
    EXPECT_NEAR(v.x, x, kTolerance);
    EXPECT_NEAR(v.y, y, kTolerance);
    EXPECT_NEAR(v.z, z, kTolerance);
}

void ExpectSameVector(const Vector3D& a, const Vector3D& b) { ExpectVector(a, b.x, b.y, b.z); }

bool IsIdentity(const math::Matrix4& m)
{
    const math::Matrix4 identity;
    // Compared exactly, without kTolerance: these matrices are expected to be untouched, so even a
    // tiny computed difference counts as a failure.
    for (int i = 0; i < 16; ++i)
        if (m.m[i] != identity.m[i])
            return false;
    return true;
}

// The frame camera as the application builds it.
std::unique_ptr<camera::FbCamera> MakeAppCamera()
{
    // The 1.0f does not survive as the aspect: with a 1366 x 768 screen the camera ends up with
    // 1366 / 768.
    return std::make_unique<camera::FbCamera>(Vector3D(0, 0, 0), Vector3D(0, 0, 1), Vector3D(0, 1, 0), 60.0f,
                                              1.0f, math::Vec2(1, 5000));
}

TEST(Camera, ConstructionSetsBasisProjectionAndLogsItsLife)
{
    testkit::RecordingGraphics graphics;
    // Must be listening before the camera is built, or the creation message would be missed.
    testkit::LogCapture log;
    auto cam = MakeAppCamera();
    EXPECT_TRUE(log.Contains("Camera created", util::MSG_INIT)) << log.All();

    ExpectVector(cam->position, 0, 0, 0);
    ExpectVector(cam->direction, 0, 0, 1);
    ExpectVector(cam->up, 0, 1, 0);
    ExpectVector(cam->side, 1, 0, 0);
    EXPECT_EQ(cam->fieldOfView, 60.0f);
    EXPECT_EQ(cam->range.x, 1.0f);
    EXPECT_EQ(cam->range.y, 5000.0f);
    EXPECT_EQ(cam->clearColour, 0xFF000000u);
    EXPECT_EQ(cam->GetController(), nullptr);
    EXPECT_TRUE(IsIdentity(cam->view));
    EXPECT_TRUE(IsIdentity(cam->projection));
    for (const math::Matrix4& m : cam->derived)
        EXPECT_TRUE(IsIdentity(m));
    // The canonical clip volume: right plane x = 1, far plane z = 1.
    const math::Plane& right = cam->frustum.planes[math::Frustum::kRight];
    // With a = 1 and d = -1 a point on x = 1 gives 1 - 1 = 0, and the centre gives -1, so the
    // inside of this plane is negative.
    EXPECT_EQ(right.a, 1.0f);
    EXPECT_EQ(right.d, -1.0f);
    EXPECT_EQ(cam->frustum.planes[math::Frustum::kFar].c, 1.0f);

    // Destroyed by hand while the log capture is still alive, so that the closing message can be
    // checked.
    cam.reset();
    EXPECT_TRUE(log.Contains("Camera Destroyed", util::MSG_COMMENT)) << log.All();
}

TEST(Camera, FrameCameraTakesItsAspectFromTheScreenSize)
{
    testkit::RecordingGraphics graphics(1366, 768);
    auto cam = MakeAppCamera();
    EXPECT_EQ(cam->screenWidth, 1366);
    EXPECT_EQ(cam->screenHeight, 768);
    EXPECT_FLOAT_EQ(cam->aspect, 1366.0f / 768.0f);
    EXPECT_EQ(cam->fieldOfView, 60.0f);
    EXPECT_EQ(cam->range.y, 5000.0f);
}

// The first three vectors go into LookAt; the last three are the basis expected from it.
struct LookAtCase {
    const char* name;
    Vector3D eye, target, upHint;
    Vector3D direction, up, side;
};

TEST(Camera, LookAtBuildsAnOrthonormalBasis)
{
    // Component of a 45 degree unit vector. In "from above", target minus eye is (0, -20, 20),
    // which normalises to (0, -r, r); up x direction gives the side (1, 0, 0), and direction x
    // side gives the straightened up (0, r, r).
    const float r = 1.0f / std::sqrt(2.0f);
    const LookAtCase cases[] = {
        {"along z", {0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
        // The application's set-up view: looking down at 45 degrees.
        {"from above", {0, 20, -20}, {0, 0, 0}, {0, 1, 0}, {0, -r, r}, {0, r, r}, {1, 0, 0}},
        // A long up vector is normalised; side = up x direction.
        {"along x", {1, 2, 3}, {5, 2, 3}, {0, 5, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
        // An up that is not perpendicular is straightened.
        {"slanted up", {0, 0, 0}, {0, 0, 3}, {0, 1, 1}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
        // Eye on the target: the direction normalises to zero and so does
        // the rest of the basis, without NaNs.
        {"eye on target", {2, 2, 2}, {2, 2, 2}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    testkit::RecordingGraphics graphics;
    auto cam = MakeAppCamera();
    // One camera serves all cases, so LookAt has to replace the whole basis: the zeros of the last
    // case cannot be left over from the case before.
    for (const LookAtCase& c : cases) {
        SCOPED_TRACE(c.name);
        cam->LookAt(c.eye, c.target, c.upHint);
        ExpectSameVector(cam->position, c.eye);
        ExpectSameVector(cam->direction, c.direction);
        ExpectSameVector(cam->up, c.up);
        ExpectSameVector(cam->side, c.side);
    }
}

TEST(Camera, CopyFromTakesBasisAndProjection)
{
    testkit::RecordingGraphics graphics;
    auto source = MakeAppCamera();
    source->LookAt(Vector3D(0, 20, -20), Vector3D(0, 0, 0), Vector3D(0, 1, 0));
    // Field of view and range differ from those MakeAppCamera passes, so the copy cannot pass the
    // checks with its construction values.
    source->SetProjection(math::Vec2(5, 4000), 30.0f, 4.0f / 3.0f);

    auto copy = MakeAppCamera();
    copy->CopyFrom(*source);
    ExpectSameVector(copy->position, source->position);
    ExpectSameVector(copy->direction, source->direction);
    ExpectSameVector(copy->up, source->up);
    ExpectSameVector(copy->side, source->side);
    EXPECT_EQ(copy->fieldOfView, 30.0f);
    EXPECT_EQ(copy->aspect, 4.0f / 3.0f);
    EXPECT_EQ(copy->range.x, 5.0f);
    EXPECT_EQ(copy->range.y, 4000.0f);
}

TEST(Camera, FrameBracketsTheSceneOnTheRenderer)
{
    testkit::RecordingGraphics graphics;
    auto cam = MakeAppCamera();
    cam->clearColour = 0xFF102030u;

    ASSERT_TRUE(cam->Begin(true));
    EXPECT_EQ(graphics.beginScenes, 1);
    // ASSERT rather than EXPECT, since the lines below index into the list.
    ASSERT_EQ(graphics.transforms.size(), 2u);
    EXPECT_EQ(graphics.transforms[0].first, 1u);
    EXPECT_EQ(graphics.transforms[1].first, 2u);
    EXPECT_TRUE(IsIdentity(graphics.transforms[0].second));
    EXPECT_TRUE(IsIdentity(graphics.transforms[1].second));
    ASSERT_EQ(graphics.clears.size(), 1u);
    const auto& clear = graphics.clears[0];
    EXPECT_EQ(clear.colour, 0xFF102030u);
    EXPECT_EQ(clear.z, 1.0f);
    EXPECT_EQ(clear.stencil, 0u);
    EXPECT_TRUE(clear.target && clear.depth && clear.stencilBuffer);
    EXPECT_TRUE(graphics.viewports.empty());
    EXPECT_EQ(graphics.endScenes, 0);

    // End closes the scene without showing it; the picture goes out only with the separate Present
    // call.
    EXPECT_TRUE(cam->End());
    EXPECT_EQ(graphics.endScenes, 1);
    EXPECT_EQ(graphics.presents, 0);
    cam->Present();
    EXPECT_EQ(graphics.presents, 1);
}

TEST(Camera, BeginWithoutClearSetsTransformsAndClearsNothing)
{
    testkit::RecordingGraphics graphics;
    auto cam = MakeAppCamera();
    ASSERT_TRUE(cam->Begin(false));
    EXPECT_EQ(graphics.beginScenes, 1);
    EXPECT_EQ(graphics.transforms.size(), 2u);
    // Accepts either no clear call at all or one with all its flags off.
    for (const auto& clear : graphics.clears)
        EXPECT_FALSE(clear.target || clear.depth || clear.stencilBuffer);
}

TEST(Camera, BeginFailsWhenTheSceneCannotBegin)
{
    testkit::RecordingGraphics graphics;
    graphics.beginSceneResult = false; // a lost device
    auto cam = MakeAppCamera();
    // Begin tries the scene once and gives up before touching transforms or clearing.
    EXPECT_FALSE(cam->Begin(true));
    EXPECT_EQ(graphics.beginScenes, 1);
    EXPECT_TRUE(graphics.transforms.empty());
    EXPECT_TRUE(graphics.clears.empty());
}

TEST(Camera, WithoutARendererFramesFailWithALoggedError)
{
    ASSERT_EQ(Graphics::Get(), nullptr);
    auto cam = MakeAppCamera();
    // Capturing starts after construction, so the four errors counted below are one each from
    // Begin, End, Clear and Present.
    testkit::LogCapture log;
    EXPECT_FALSE(cam->Begin(true));
    EXPECT_FALSE(cam->End());
    EXPECT_FALSE(cam->Clear(true, true, true));
    cam->Present();
    EXPECT_EQ(log.Count("No renderer", util::MSG_ERROR), 4) << log.All();
}

TEST(Camera, ClearUsesTheCameraColourAndTheGivenFlags)
{
    testkit::RecordingGraphics graphics;
    auto cam = MakeAppCamera();
    EXPECT_TRUE(cam->Clear(true, false, true));
    ASSERT_EQ(graphics.clears.size(), 1u);
    EXPECT_EQ(graphics.clears[0].colour, 0xFF000000u);
    EXPECT_TRUE(graphics.clears[0].target);
    EXPECT_FALSE(graphics.clears[0].depth);
    EXPECT_TRUE(graphics.clears[0].stencilBuffer);
}

// --- Keyboard controller -------------------------------------------------

class KeyboardControllerTest : public ::testing::Test {
protected:
    KeyboardControllerTest() : cam(MakeAppCamera())
    {
        auto owned = std::make_unique<camera::CamControllerKB>();
        // Taken before the move, which leaves owned empty. The camera owns the controller, so this
        // pointer is good only while that controller stays set.
        controller = owned.get();
        cam->SetController(std::move(owned));
    }

    // Declared before cam: members are built in this order and destroyed in reverse, so the
    // renderer is there for the camera's whole life.
    testkit::RecordingGraphics graphics;
    std::unique_ptr<camera::FbCamera> cam;
    camera::CamControllerKB* controller;
};

TEST_F(KeyboardControllerTest, UpdateWithoutControllerChangesNothing)
{
    cam->SetController(nullptr);
    cam->Update(0.02f);
    ExpectVector(cam->position, 0, 0, 0);
    ExpectVector(cam->direction, 0, 0, 1);
}

TEST_F(KeyboardControllerTest, HeldKeyMovesTheCameraForOneFrame)
{
    input::Keyboard& keyboard = input::Keyboard::Instance();
    keyboard.KeyDown(87); // W
    // Update passes the held key to the controller, which keeps the axis. The key can then be
    // released before the camera moves, and the shared keyboard is not left with W down for later
    // tests.
    keyboard.Update();
    keyboard.KeyUp(87);
    cam->Update(0.02f);
    ExpectVector(cam->position, 0, 0, 2); // 100 units a second along the direction
    ExpectVector(cam->direction, 0, 0, 1);

    // The axes were forgotten: without a held key the camera stays.
    cam->Update(0.02f);
    ExpectVector(cam->position, 0, 0, 2);
}

struct KeyCase {
    int32_t code;
    Vector3D position;
    Vector3D direction; // before normalising
};

TEST_F(KeyboardControllerTest, EachKeyMovesOrTurnsAlongItsAxis)
{
    const KeyCase cases[] = {
        {65, {-2, 0, 0}, {0, 0, 1}},     // A: strafe left
        {68, {2, 0, 0}, {0, 0, 1}},      // D: strafe right
        {83, {0, 0, -2}, {0, 0, 1}},     // S: back
        {87, {0, 0, 2}, {0, 0, 1}},      // W: forward
        {37, {0, 0, 0}, {-0.02f, 0, 1}}, // Left: turn towards -side
        {39, {0, 0, 0}, {0.02f, 0, 1}},  // Right
        {38, {0, 0, 0}, {0, -0.02f, 1}}, // Up: tilt +1 moves against up
        {40, {0, 0, 0}, {0, 0.02f, 1}},  // Down
        {81, {0, 0, 0}, {0, 0, 1}},      // Q: not a camera key
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.code);
        // Starts again from the same pose, since steps and turns would otherwise add up from case
        // to case.
        cam->LookAt(Vector3D(0, 0, 0), Vector3D(0, 0, 1), Vector3D(0, 1, 0));
        input::KeyState key;
        key.code = c.code;
        key.down = true;
        // Goes straight to the controller, past the shared keyboard, so no key needs releasing.
        controller->OnKeyHeld(key);
        cam->Update(0.02f);
        // A turn adds side or up times 0.02 and normalises: (0.02, 0, 1) has length about 1.0002
        // and becomes about (0.019996, 0, 0.9998).
        Vector3D direction = c.direction;
        direction.Normalize();
        ExpectSameVector(cam->position, c.position);
        ExpectSameVector(cam->direction, direction);
    }
}

} // namespace
