// A room's sound bed: the ambient loop handed from room to room, footsteps
// on the first entry, and random sounds whose conditions hold.
#include <gtest/gtest.h>

#include "hom/audio/hom_ambient_sfx.h"
#include "hom/rooms/hom_room.h"
#include "hom/services/hom_room_services_impl.h"
#include "hom/tables/keyword_test.h"
#include "hom/tables/presentation/sound_data.h"
#include "tests/hom/audio/audio_kit.h"

namespace {

class AmbientTest : public audiokit::AudioKitTest {
protected:
    AmbientTest() { InitBank(); }
    ~AmbientTest() override { hom::SetKeywordTest(nullptr); }

    // How often the footstep has reached the audio object.
    int Steps() { return Heard("step"); }
    // Past the layer's cool-down, so that a sound may play again.
    void Wait() { layer_.Tick(1.0f); }

    hom::HOMAmbientSFX ambient_{manager_};
};

TEST_F(AmbientTest, AOneFootstepRoomStepsAtOnceAndOnlyOnItsFirstEntry)
{
    ambient_.Start("yard", true);
    EXPECT_EQ(Steps(), 1);
    ambient_.Tick(1.0f);
    Wait();
    ambient_.Stop();
    ambient_.stopped = true;
    ambient_.Start("yard", true);
    ambient_.Tick(1.0f);
    EXPECT_EQ(Steps(), 1);
}

TEST_F(AmbientTest, ThreeFootstepsHalfASecondApart)
{
    ambient_.Start("lane", true);
    EXPECT_EQ(Steps(), 0);
    ambient_.Tick(0.01f);
    EXPECT_EQ(Steps(), 1) << "the first on the first tick";
    int32_t heard = 1;
    for (int i = 0; i < 20; ++i) {
        ambient_.Tick(0.1f);
        layer_.Tick(0.1f);
        heard = audio_.Count("PlaySoundAtLevel(step,");
    }
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(ambient_.GetFootstepsPlayed(), 3);
}

TEST_F(AmbientTest, EnteringTheGameStateSilencesTheNextRoomsFootsteps)
{
    hom::AmbientData::Get().SuppressFootstepsOnce();
    ambient_.Start("yard", true);
    ambient_.Tick(1.0f);
    EXPECT_EQ(Steps(), 0);
    EXPECT_FALSE(hom::AmbientData::Get().TakeFootstepSuppression()) << "taken by the start";
}

TEST_F(AmbientTest, TheLoopCarriesOnIntoARoomWithTheSameAndFadesIntoOneWithout)
{
    ambient_.Start("yard", true);
    const uint32_t wind = audio_.LastChannel();
    ASSERT_NE(audio_.Find(wind), nullptr);
    manager_.Tick(5.0f);
    ambient_.Stop();
    manager_.Tick(1.0f);

    // The porch has the same loop: its fade-out turns back.
    hom::HOMAmbientSFX porch(manager_);
    porch.Start("porch", true);
    manager_.Tick(5.0f);
    EXPECT_TRUE(audio_.Find(wind)->active);
    EXPECT_FLOAT_EQ(audio_.Find(wind)->volume, 1.0f);
    EXPECT_EQ(LoopStarts("wind"), 1);

    // The cellar has none: the loop fades out over two seconds.
    hom::HOMAmbientSFX cellar(manager_);
    cellar.Start("cellar", true);
    manager_.Tick(1.0f);
    EXPECT_TRUE(audio_.Find(wind)->active);
    manager_.Tick(1.1f);
    EXPECT_FALSE(audio_.Find(wind)->active);

    // A name without a row is silent.
    hom::HOMAmbientSFX nowhere(manager_);
    nowhere.Start("nowhere", true);
    EXPECT_EQ(nowhere.GetRecord(), nullptr);
    nowhere.Tick(10.0f);
    EXPECT_EQ(manager_.GetAmbientFadeCount(), 0u);
}

TEST_F(AmbientTest, RandomSoundsAreThoseWhoseConditionHeldAtTheStart)
{
    // Without a profile no condition can be asked.
    ambient_.Start("woods", false);
    EXPECT_TRUE(ambient_.GetCandidates().empty());

    bool owl = false;
    const hom::KeywordTest keywords = [&owl](const std::string& expression) { return expression == "owl" && owl; };
    hom::SetKeywordTest(&keywords);
    ambient_.Start("woods", false);
    ASSERT_EQ(ambient_.GetCandidates().size(), 1u);
    EXPECT_EQ(ambient_.GetCandidates()[0]->name, "click");

    // The owl's keyword now holds, but only the next start hears of it.
    owl = true;
    ambient_.Tick(2.1f);
    EXPECT_EQ(Heard("click"), 1);
    EXPECT_EQ(Heard("bird"), 0);
    ambient_.Start("woods", false);
    ASSERT_EQ(ambient_.GetCandidates().size(), 2u);
    EXPECT_EQ(ambient_.GetCandidates()[0]->name, "bird");
    EXPECT_EQ(ambient_.GetCandidates()[0]->condition, "owl");

    // Stopped, nothing more plays.
    Wait();
    ambient_.Stop();
    ambient_.stopped = true;
    ambient_.Tick(10.0f);
    EXPECT_EQ(Heard("click") + Heard("bird"), 1);
}

} // namespace

namespace {

// The rooms' services keep one ambient object per room, made by the policy
// object on the process's audio manager.
class RoomAmbientTest : public audiokit::AudioKitTest {
protected:
    RoomAmbientTest()
    {
        loft_.name = "loft";
        lane_.name = "lane";
        loft_.parentRoom = &lane_;
    }
    ~RoomAmbientTest() override
    {
        services_.ClearAmbients();
        hom::HOMAudioManager::Get().Reset(true);
    }

    hom::HOMRoomServices& services_ = hom::HOMRoomServices::Get();
    hom::HOMRoom lane_, loft_;
};

TEST_F(RoomAmbientTest, AChildRoomThatPassesOnTicksItsParentsAmbientWithoutItsFootsteps)
{
    // An empty name is the room's own.
    services_.StartAmbient(&lane_, "", true);
    services_.StartAmbient(&loft_, "", true);
    hom::HOMAmbientSFX* lane = services_.FindAmbient(&lane_);
    ASSERT_NE(lane, nullptr);
    ASSERT_NE(services_.FindAmbient(&loft_), nullptr);
    EXPECT_EQ(services_.FindAmbient(&loft_)->GetRecord()->name, "loft");
    EXPECT_EQ(lane->GetFootstepsPlayed(), 0);

    services_.TickAmbient(&loft_, 0.1f);
    EXPECT_EQ(lane->GetFootstepsPlayed(), 3) << "marked done, none played";

    // Left, the room's ambient stays quiet until it starts again.
    services_.StopAmbient(&lane_, false);
    EXPECT_TRUE(lane->stopped);
    services_.StartAmbient(&lane_, "lane", true);
    EXPECT_FALSE(lane->stopped);
    EXPECT_EQ(services_.FindAmbient(&lane_), lane) << "one object per room";
}

} // namespace
