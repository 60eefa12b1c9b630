// The status panel's own portrait load from the portrait bundles, when no sprite-load service is there.
#include <gtest/gtest.h>

#include <string>

#include "game/battle/bridge/battle_player_setup.h"
#include "game/battle/hud/battle_status_panel.h"
#include "game/data/bundle_loader.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "tests/game/data/bundle_store_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Binds player records to a lone status panel and watches which sprite its portrait image ends up
// with. The store holds one bundle, for character 2, with a left and a right portrait, and the
// locator starts empty so that the panel has to load by itself. Loads finish on later frames, so
// the tests tick until the sprite changes or a callback reports. The image starts with a marker
// sprite, which shows when a load has left it alone.
class HudPortraitTest : public bundle_testing::BundleStoreTest {
protected:
    HudPortraitTest() {
        ServiceLocator::Clear();
        platform::Sprite::RegisterAssetKinds();
        WriteStore({{"portrait/chara_2",
                     R"({"format":"asset-bundle","name":"portrait/chara_2","assets":[
                         {"name":"portrait_2_l","kind":"sprite"},{"name":"portrait_2_r","kind":"sprite"}]})",
                     {}}});
        InitializeFromShipped();
        panel = GameObject::Create("Panel")->AddComponent<BattleStatusPanel>();
        panel->Portrait = GameObject::Create("Portrait")->AddComponent<platform::Image>();
        panel->Portrait->setSprite("before");
    }
    ~HudPortraitTest() override { ServiceLocator::Clear(); }

    static BattlePlayerSetup Record(int characterId) {
        BattlePlayerSetup record;
        record.CharacterId = characterId;
        return record;
    }
    bool PortraitIs(const std::string& sprite) {
        return TickUntil([&] { return panel->Portrait->sprite() == sprite; });
    }

    Ref<BattleStatusPanel> panel;
};

TEST_F(HudPortraitTest, TheSidesPortraitComesFromItsCharactersBundle) {
    // Side and character pick the names: character 2 on side 1 gives bundle portrait/chara_2 and
    // sprite portrait_2_r, while side 0 gives portrait_2_l.
    panel->Bind(1, Record(2));
    // The load completes on a later frame.
    EXPECT_EQ(panel->Portrait->sprite(), "before");
    EXPECT_TRUE(PortraitIs("portrait_2_r"));
    panel->Bind(0, Record(2));
    EXPECT_TRUE(PortraitIs("portrait_2_l"));
}

TEST_F(HudPortraitTest, AMissingPortraitWithoutItsFallbackKeepsTheImage) {
    bool done = false;
    // The store has no bundle for character 3, so the callback receives an empty optional and sets
    // the flag.
    panel->LoadPortrait("portrait/chara_3", "portrait_3_l",
                        [&done](const std::optional<std::string>& sprite) { done = !sprite; });
    EXPECT_TRUE(TickUntil([&] { return done; }));
    panel->Bind(0, Record(3));
    // Ten frames give a late result time to arrive, so the unchanged marker means more than a load
    // still under way.
    tick(10);
    EXPECT_EQ(panel->Portrait->sprite(), "before");
}

TEST_F(HudPortraitTest, AHiddenPanelLoadsThroughTheBundleLoaderOrNotAtAll) {
    panel->gameObject().SetActive(false);
    bool failed = false;
    panel->LoadPortrait("portrait/chara_2", "portrait_2_l",
                        [&failed](const std::optional<std::string>& sprite) { failed = !sprite; });
    // No frame is ticked before this check: a hidden panel without a loader reports the failure
    // within the call itself.
    EXPECT_TRUE(failed);
    // The panel is still hidden; the load now goes through the registered loader, whose own object
    // is active.
    ServiceLocator::Register(GameObject::Create("Loader")->AddComponent<BundleLoader>().get());
    panel->Bind(0, Record(2));
    EXPECT_TRUE(PortraitIs("portrait_2_l"));
}

}  // namespace
