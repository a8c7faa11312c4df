// Every controller reached through `Instance` keeps the first one made, except the advertising
// component, the timers and the pools, which hand it to the latest; none survives its scene.
#include <gtest/gtest.h>

#include "engine/scene/scene_singleton.h"
#include "engine/scene/world.h"
#include "game/ads/advertising.h"
#include "game/ads/tq_ad_controller.h"
#include "game/areas/idle_earnings_popup_controller.h"
#include "game/areas/level_buttons.h"
#include "game/areas/level_manager.h"
#include "game/areas/level_popup_controller.h"
#include "game/core/game_controller.h"
#include "game/debug/brisko_test.h"
#include "game/infra/device.h"
#include "game/infra/object_pool_manager.h"
#include "game/infra/scheduler.h"
#include "game/persistence/data_controller.h"
#include "game/playfield/parking_controller.h"
#include "game/playfield/parking_spots_grid.h"
#include "game/playfield/race_controller.h"
#include "game/playfield/track_limit_indicator.h"
#include "game/rewards/double_spinner.h"
#include "game/rewards/double_spinner_controller.h"
#include "game/rewards/fan_pai_popup_controller.h"
#include "game/rewards/random_reward_controller.h"
#include "game/ui/information_popup_controller.h"
#include "game/ui/popups.h"
#include "game/ui/shop_popup_controller.h"
#include "game/ui/tutorial_controller.h"
#include "game/ui/unlock_popup_controller.h"
#include "game/ui/upgrade_car_popup.h"
#include "game/ui/video_free_popup_controller.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/temp_folder.h"

namespace {

using engine::InstancePolicy;

// Pairs a controller type with the policy it is expected to use, so that one test body can run
// over the whole list. Both are template parameters because the policy is part of the type of the
// base that holds the slot, and so has to be known at compile time.
template <class T, InstancePolicy P>
struct Case {
    using Controller = T;
    // Kept as a constant so the test body can read it back through TypeParam and work out which
    // object should hold the slot.
    static constexpr InstancePolicy policy = P;
    // The slot the controller's base fills; a controller with another policy fills another one.
    static T*& Slot() { return engine::SceneSingleton<T, P>::Instance; }
};

// Each typed test gets a fresh fixture, and so its own folder, device and world. The slots are
// static and are shared by the whole process, so a controller left in one would still be there for
// the next test.
template <class C>
class SceneSingletons : public ::testing::Test {
  protected:
    // The empty scene gives the test somewhere to go: loading it builds nothing that could claim
    // the slot again.
    SceneSingletons() {
        world.AddScene("Next", [](engine::World&) {});
    }

    // Puts the controller on an object of its own, so two calls give two rivals for one slot. The
    // word template is needed because the component type depends on C.
    typename C::Controller* Make(const char* name) {
        return world.CreateObject(name)->template AddComponent<typename C::Controller>();
    }

    // The order of these members matters. The preferences need the folder's path, the device scope
    // holds pointers to the preferences and the clock, and the world comes last. Members are
    // destroyed in reverse, so the controllers go while the services are still there.
    testing_support::TempFolder folder;
    platform::Preferences preferences{folder.path()};
    platform::ManualClock clock{platform::DateTime(2024, 5, 1, 12)};
    game::Device::Scope device{game::DeviceServices{&preferences, &clock, folder.path()}};
    engine::World world;
};

using Controllers = ::testing::Types<
    Case<game::GameController, InstancePolicy::KeepFirst>,
    Case<game::ParkingController, InstancePolicy::KeepFirst>,
    Case<game::ParkingSpotsGrid, InstancePolicy::KeepFirst>,
    Case<game::RaceController, InstancePolicy::KeepFirst>,
    Case<game::TrackLimitIndicator, InstancePolicy::KeepFirst>,
    Case<game::InformationPopupController, InstancePolicy::KeepFirst>,
    Case<game::ShopPopupController, InstancePolicy::KeepFirst>,
    Case<game::TutorialController, InstancePolicy::KeepFirst>,
    Case<game::FanPaiPopupController, InstancePolicy::KeepFirst>,
    Case<game::DoubleSpinner, InstancePolicy::KeepFirst>,
    Case<game::DoubleSpinnerController, InstancePolicy::KeepFirst>,
    Case<game::UnlockPopupController, InstancePolicy::KeepFirst>,
    Case<game::UpgradeCarPopup, InstancePolicy::KeepFirst>,
    Case<game::VideoFreePopupController, InstancePolicy::KeepFirst>,
    Case<game::LevelPopupController, InstancePolicy::KeepFirst>,
    Case<game::LevelManager, InstancePolicy::KeepFirst>,
    Case<game::IdleEarningsPopupController, InstancePolicy::KeepFirst>,
    Case<game::LevelButtons, InstancePolicy::KeepFirst>,
    Case<game::RandomRewardController, InstancePolicy::KeepFirst>,
    Case<game::DataController, InstancePolicy::KeepFirst>, Case<game::BriskoTest, InstancePolicy::KeepFirst>,
    Case<game::TQ_AdController, InstancePolicy::KeepFirst>, Case<game::Ad, InstancePolicy::Overwrite>,
    Case<game::SDKManager, InstancePolicy::Overwrite>, Case<game::Scheduler, InstancePolicy::Overwrite>,
    Case<game::ObjectPoolManager, InstancePolicy::Overwrite>>;
TYPED_TEST_SUITE(SceneSingletons, Controllers);

// With KeepFirst the second object leaves the slot alone, and with Overwrite it takes it. In both
// cases the load must end with null rather than a pointer to a destroyed controller.
TYPED_TEST(SceneSingletons, ClaimByPolicyAndLetGoWithTheScene) {
    auto* first = this->Make("First");
    auto* second = this->Make("Second");
    auto* expected = TypeParam::policy == InstancePolicy::KeepFirst ? first : second;
    EXPECT_EQ(TypeParam::Slot(), expected);

    this->world.LoadScene("Next");
    EXPECT_EQ(TypeParam::Slot(), nullptr);
}

}  // namespace
