// The debug scene's chain (start modes 1 and above 3): its own registrations in order, no backend call,
// and the third of its four panels shown alone, also when the bundles fail.
#include "game/boot/debug_scene_controller.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/boot/app_boot_sequence.h"
#include "game/ui/view_stack_manager.h"
#include "tests/game/boot/boot_chain_fixture.h"

namespace {

struct DebugCase {
    const char* name;
    const char* bundleVersion;  // "" the settings' own address
};

class DebugSceneTest : public BootChainTest, public ::testing::WithParamInterface<DebugCase> {};

TEST_P(DebugSceneTest, RegistersItsServicesAndShowsTheThirdPanel) {
    configure = [](AppSettings& settings) { settings.assetBundleVersionOverride = GetParam().bundleVersion; };
    const platform::Ref<DebugSceneController> debug = Place<DebugSceneController>();
    debug->Setup(root, nullptr, host.get(), false, false);
    Run();
    ASSERT_TRUE(root.get_IsDone());

    // The sound manager and the bundle loader register themselves inside their own set-ups.
    std::vector<std::string> names;
    for (const std::string& name : ServiceLocator::TypeNames())
        if (name != "SoundManager" && name != "BundleLoader") names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"AppSettings", "RandomSource", "MasterDataLoader",
                                               "SceneTransitionService", "TypedObjectRegistry", "GameManager",
                                               "ResourceCache", "BattleDataService"}));
    EXPECT_TRUE(Calls().empty());

    const std::vector<std::string>& panels = debug->preloadList();
    ASSERT_EQ(panels.size(), 4u);
    EXPECT_EQ(panels[2], DebugSceneController::kDebugPanel);
    EXPECT_EQ(panels[0], AppBootSequence::kPreloadPanels[4]);
    EXPECT_EQ(panels[1], AppBootSequence::kPreloadPanels[5]);
    EXPECT_EQ(panels[3], AppBootSequence::kPreloadPanels.back());
    const ViewStackManager& views = *ViewStackManager::Instance();
    for (std::size_t i = 0; i < panels.size(); ++i) EXPECT_EQ(views.IsShown(panels[i]), i == 2) << panels[i];
    // On the boot's step names, as numbered there.
    EXPECT_EQ(steps, (std::vector<int>{1, 6, 7, 8, 11, 12, 14, 15, 16, 17, 27}));
}

INSTANTIATE_TEST_SUITE_P(Bundles, DebugSceneTest,
                         ::testing::Values(DebugCase{"shipped", ""}, DebugCase{"failing", "no-such-version"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
