// The camera parameter block: its defaults evaluated along the distance between the fighters, the
// integer windows, the height response, the slot and pattern columns, and what a loaded image does.
#include "presentation/battle_camera_param.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "../../../tools/datatool/record_presentation_writers.h"
#include "base/resource/camera_param_data_file_handle.h"

namespace {

class BattleCameraParamTest : public testing::Test {
protected:
    void SetUp() override { param_.setDefaults(); }
    // The defaults with these floats written over them, loaded as a file image.
    void loadWith(const std::vector<std::pair<uint32_t, float>>& floats) {
        std::vector<uint8_t> image(param_.bytes().begin(), param_.bytes().end());
        for (const auto& [offset, value] : floats) std::memcpy(image.data() + offset, &value, sizeof value);
        ASSERT_TRUE(param_.load(image.data(), image.size()));
    }
    BattleCameraParam param_;
};

TEST_F(BattleCameraParamTest, TheSideDistanceFollowsItsDefaultCurve) {
    const std::pair<float, float> cases[] = {{0, 3},     {3, 8},   {4.5f, 10.5f}, {6, 13},
                                             {9, 15.5f}, {12, 18}, {20, 18}};
    for (const auto& [x, distance] : cases) EXPECT_FLOAT_EQ(param_.sideDistance(x), distance) << x;
    EXPECT_FLOAT_EQ(param_.sideYaw(7.0f), 15.0f);
    EXPECT_FLOAT_EQ(param_.sidePitch(7.0f), 0.0f);
    EXPECT_FLOAT_EQ(param_.sideFieldOfView(), 36.0f);
    EXPECT_FLOAT_EQ(param_.airborneThreshold(), 3.0f);
    EXPECT_FLOAT_EQ(param_.followFarthest(), 999.0f);
    EXPECT_FLOAT_EQ(param_.yawStep(), 0.01f);
    EXPECT_FLOAT_EQ(param_.targetStep(), 0.05f);
}

TEST_F(BattleCameraParamTest, WindowsAreWholeFramesTruncated) {
    for (const float x : {0.0f, 1.0f, 3.0f, 7.0f, 40.0f}) EXPECT_EQ(param_.positionWindow(x), 10) << x;
    const std::pair<float, int32_t> height[] = {{0, 0}, {1, 3}, {3, 10}, {20, 10}};
    for (const auto& [x, window] : height) EXPECT_EQ(param_.heightWindow(x), window) << x;
}

// Windows of extreme words stay inside the words' range.
TEST_F(BattleCameraParamTest, ExtremeWindowWordsStayInRange) {
    std::vector<uint8_t> image(param_.bytes().begin(), param_.bytes().end());
    const int32_t words[4] = {2147483647, -2147483647 - 1, 2147483647, 5};
    std::memcpy(image.data() + 0x0D0, words, sizeof words);
    ASSERT_TRUE(param_.load(image.data(), image.size()));
    EXPECT_EQ(param_.positionWindow(0.0f), 2147483647);
    EXPECT_EQ(param_.positionWindow(3.0f), -2147483647 - 1);
    EXPECT_EQ(param_.positionWindow(1.5f), 0);
    EXPECT_EQ(param_.positionWindow(40.0f), 5);
}

TEST_F(BattleCameraParamTest, TheHeightResponseRampsBetweenTheBand) {
    const std::pair<float, float> cases[] = {{0.5f, 0}, {1, 0}, {3, 1.5f}, {5, 3}, {8, 3}};
    for (const auto& [h, response] : cases) EXPECT_FLOAT_EQ(param_.heightResponse(0, h, 3), response) << h;
    // R3 grows to 9 past the last key; R1 is zero.
    EXPECT_FLOAT_EQ(param_.heightResponse(20, 8, 3), 9.0f);
    EXPECT_FLOAT_EQ(param_.heightResponse(0, 8, 1), 0.0f);
    EXPECT_FLOAT_EQ(param_.heightResponse(0, 8, 7), 0.0f);
}

TEST_F(BattleCameraParamTest, CharacterKeysPickTheSlotColumns) {
    // S1's c0 of slots 0, 1, 2 and the radii.
    loadWith({{0x1A8, 1.0f}, {0x1AC, 2.0f}, {0x1B0, 3.0f}, {0x19C, 0.5f}, {0x1A0, 0.6f}});
    const std::pair<int32_t, float> cases[] = {{201, 1}, {202, 2}, {203, 3}, {0, 1}, {204, 1}};
    for (const auto& [key, value] : cases) EXPECT_FLOAT_EQ(param_.slotCurve(1, 0, key), value) << key;
    EXPECT_FLOAT_EQ(param_.focusRadius(202), 0.6f);
    EXPECT_FLOAT_EQ(param_.focusRadius(7), 0.5f);
}

TEST_F(BattleCameraParamTest, SlotAndPatternKeysAreReadFromTheirGroups) {
    // S5 (y offset) of slot 1: c0 at 0x238 + 12 + 4, k1..k3 at 0x280 + 4 + 12 · i.
    // Pattern 2 of T4: c0 at 0x3B8 + 8, keys at 0x778 + 24.
    loadWith({{0x248, 1.0f},
              {0x284, 2.0f},
              {0x290, 4.0f},
              {0x29C, 6.0f},
              {0x3C0, 10.0f},
              {0x790, 20.0f},
              {0x794, 30.0f},
              {0x798, 40.0f}});
    const std::pair<float, float> slot[] = {{0, 1}, {1.5f, 1.5f}, {3, 2}, {9, 5}, {30, 6}};
    for (const auto& [x, value] : slot) EXPECT_FLOAT_EQ(param_.slotCurve(5, x, 202), value) << x;
    EXPECT_FLOAT_EQ(param_.slotCurve(5, 9, 201), 0.0f);
    const std::pair<float, float> pattern[] = {{0, 10}, {3, 20}, {6, 30}, {12, 40}};
    for (const auto& [x, value] : pattern) EXPECT_FLOAT_EQ(param_.patternCurve(4, x, 2), value) << x;
    EXPECT_FLOAT_EQ(param_.patternCurve(4, 12, 3), 0.0f);
    EXPECT_FLOAT_EQ(param_.patternCurve(4, 12, 10), 0.0f);
}

TEST_F(BattleCameraParamTest, KeyDistancesOfZeroGiveTheLastKey) {
    loadWith({{0x100, 0.0f}, {0x104, 0.0f}, {0x108, 0.0f}});
    EXPECT_FLOAT_EQ(param_.sideDistance(0.0f), 3.0f);
    for (const float x : {0.001f, 1.0f, 50.0f}) EXPECT_FLOAT_EQ(param_.sideDistance(x), 18.0f) << x;
}

TEST_F(BattleCameraParamTest, TheLookOffsetTakesEachAxisOwnKeys) {
    loadWith({{0x140, 2.0f}, {0x154, 4.0f}, {0x164, -3.0f}});
    EXPECT_FLOAT_EQ(param_.lookOffset(0, 1), 2.0f);
    EXPECT_FLOAT_EQ(param_.lookOffset(1.5f, 1), 3.0f);
    EXPECT_FLOAT_EQ(param_.lookOffset(6, 2), -3.0f);
    EXPECT_FLOAT_EQ(param_.lookOffset(6, 0), 0.0f);
    EXPECT_FLOAT_EQ(param_.lookOffset(6, 3), 0.0f);
}

// A short image is refused and the defaults stay; the defaults leave the reserved range alone.
TEST_F(BattleCameraParamTest, AShortImageChangesNothingAndTheReservedRangeIsKept) {
    std::vector<uint8_t> image(100, 0xFF);
    EXPECT_FALSE(param_.load(image.data(), image.size()));
    EXPECT_FALSE(param_.load(nullptr, BattleCameraParam::kSize));
    EXPECT_FLOAT_EQ(param_.sideDistance(20), 18.0f);

    std::vector<uint8_t> full(BattleCameraParam::kSize, 0xAB);
    ASSERT_TRUE(param_.load(full.data(), full.size()));
    param_.setDefaults();
    for (size_t i = 0x16C; i < 0x178; ++i) EXPECT_EQ(param_.bytes()[i], 0xAB) << i;
    EXPECT_EQ(param_.bytes()[0x178], 1);
    uint32_t marker;
    std::memcpy(&marker, param_.bytes().data() + 0xA4C, sizeof marker);
    EXPECT_EQ(marker, BattleCameraParam::kEndMarker);
}

// The resource handle refuses a block with another first word; the defaults image is a block.
TEST_F(BattleCameraParamTest, TheDefaultsAreABlockTheHandleAccepts) {
    const auto attach = [](std::vector<uint8_t> bytes) {
        std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
        std::memcpy(copy.get(), bytes.data(), bytes.size());
        CameraParamDataFileHandle handle;
        return handle.attach(copy, bytes.size());
    };
    std::vector<uint8_t> image(param_.bytes().begin(), param_.bytes().end());
    EXPECT_TRUE(attach(image));
    image[0] ^= 1;
    EXPECT_FALSE(attach(image));
}

// The data builder's block without overrides is the defaults, byte for byte.
TEST(BattleCameraParam, TheBuildersPlainBlockIsTheDefaults) {
    BattleCameraParam param;
    param.setDefaults();
    const std::vector<uint8_t> built = datatool::writeCameraParam(datatool::CameraParamSource{});
    ASSERT_EQ(built.size(), BattleCameraParam::kSize);
    for (size_t i = 0; i < built.size(); ++i) ASSERT_EQ(built[i], param.bytes()[i]) << i;
}

}  // namespace
