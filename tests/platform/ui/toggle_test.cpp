/*
 * Checks that a toggle tells its listeners about changes of state only, and that an image clamps
 * its fill amount to 0 to 1.
 */
#include "platform/ui/toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform {
namespace {

using ToggleTest = testing::RuntimeTest;

TEST_F(ToggleTest, OnlyChangesNotifyAndClicksNeedInteractable) {
    Ref<Toggle> toggle = GameObject::Create("Toggle")->AddComponent<Toggle>();
    std::vector<bool> values;
    toggle->AddValueChangedListener([&](bool on) { values.push_back(on); });
    toggle->setIsOn(true);
    toggle->setIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_TRUE(toggle->Click());
    toggle->setInteractable(false);
    EXPECT_FALSE(toggle->Click());
    // One entry comes from the first setIsOn and one from the accepted click, which turned the
    // toggle on again after the silent reset. The repeated set, the silent reset and the refused
    // click add nothing.
    EXPECT_EQ(values, (std::vector<bool>{true, true}));
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(ToggleTest, AFilledImageKeepsItsAmountInRange) {
    Ref<Image> image = GameObject::Create("Gauge")->AddComponent<Image>();
    image->setType(Image::Type::Filled);
    image->setFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->setFillAmount(-0.5f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
}

}  // namespace
}  // namespace platform
