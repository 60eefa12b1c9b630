/*
 * Checks that entering the server value page marks the key-value store as entered, and that a
 * toggle item button passes its item's data to a callback. The page reaches the store through the
 * service locator, so the store must be registered before the page is initialized. In both cases
 * the object stays inactive until its components are in place, and activating it then starts them.
 */
#include "game/screens/menu/server_value_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/backend/services/server_key_value_store.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"
#include "platform/ui/toggle.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

class ServerValueScreenTest : public platform::testing::RuntimeTest {
protected:
    // The locator is static, so a store registered by one test would still be found by the next.
    ServerValueScreenTest() { ServiceLocator::Clear(); }
    ~ServerValueScreenTest() override { ServiceLocator::Clear(); }
};

TEST_F(ServerValueScreenTest, EnteringThePageMarksTheStoreEnteredEachTime) {
    const Ref<ServerKeyValueStore> store = GameObject::Create("KeyValues")->AddComponent<ServerKeyValueStore>();
    ServiceLocator::Register(store);
    const Ref<GameObject> object = GameObject::Create("ServerValues");
    object->SetActive(false);
    const Ref<ServerValueScreen> screen = object->AddComponent<ServerValueScreen>();
    object->AddComponent<ServerValueScreenView>();
    screen->Initialize();
    // The capture starts before activation, because the line naming the model is written while the
    // page starts.
    platform::testing::LogCapture log;
    object->SetActive(true);
    tick();
    ASSERT_TRUE(screen->get_View());
    EXPECT_EQ(screen->get_View()->get_Model(), screen->get_Model());
    EXPECT_TRUE(log.contains("ServerValueScreenModel"));
    EXPECT_EQ(screen->get_Model()->KeyValueStore, store.get());
    EXPECT_NE(screen->get_ViewStack(), nullptr);
    for (int entry = 0; entry < 2; ++entry) {
        // The flag is false in the first round and already true in the second, so OnEnter must set
        // it and not flip it.
        store->set_Entered(entry == 0 ? false : true);
        screen->OnEnter(true);
        EXPECT_TRUE(store->get_Entered());
    }
}

TEST_F(ServerValueScreenTest, TheToggleButtonReportsItsItemsDataOnlyWithACallback) {
    const Ref<GameObject> object = GameObject::Create("ToggleItem");
    object->SetActive(false);
    const Ref<ToggleItemButton> button = object->AddComponent<ToggleItemButton>();
    button->Toggle = object->AddComponent<platform::Toggle>();
    button->Item = GameObject::Create("Item")->AddComponent<ListItemView>();
    const Ref<GameObject> data = GameObject::Create("Data");
    button->Item->SetData(data);
    object->SetActive(true);
    button->Toggle->setIsOn(true);  // no callback: ignored
    std::vector<bool> reports;
    button->OnToggled = [&](const Ref<platform::Object>& item, bool on) {
        EXPECT_EQ(item.get(), data.get());
        reports.push_back(on);
    };
    // The toggle is on by now, so switching it off is a real change and fires the handler. The
    // next line calls the handler directly with true and leaves the toggle alone, which gives the
    // reports false, then true.
    button->Toggle->setIsOn(false);
    button->OnValueChanged(true);
    EXPECT_EQ(reports, (std::vector<bool>{false, true}));
}

}  // namespace
