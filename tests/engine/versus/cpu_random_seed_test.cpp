// The seed of the CPU and random inputs: the system device, a replaced source, and the fixed seed
// when nothing can be read.
#include "versus/cpu_random_seed.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

class CpuRandomSeedTest : public ::testing::Test {
protected:
    // The source is shared by the whole process, so it is put back after each test, even one that
    // stopped at a failed assertion.
    void TearDown() override {
        CpuRandomSeed::setSource({});
        if (!path_.empty()) std::filesystem::remove(path_);
    }

    // The process id in the name keeps parallel test processes apart. A second call within a test
    // overwrites the same file, so only one path has to be removed.
    std::string fileWith(const std::string& bytes) {
        path_ =
            (std::filesystem::temp_directory_path() / ("cpu_seed_" + std::to_string(::getpid()))).string();
        std::ofstream(path_, std::ios::binary) << bytes;
        return path_;
    }

    std::string path_;
};

TEST_F(CpuRandomSeedTest, ReadsFourLittleEndianBytes) {
    // The length is given so the string is exactly five bytes. The first byte is the lowest, the
    // fifth is ignored, and 0x84 checks that a byte with its top bit set is not sign-extended.
    EXPECT_EQ(CpuRandomSeed::readDevice(fileWith(std::string("\x01\x02\x03\x84\x05", 5)).c_str()),
              0x84030201u);
}

TEST_F(CpuRandomSeedTest, AnUnreadableOrShortDeviceGivesNothing) {
    EXPECT_EQ(CpuRandomSeed::readDevice("/nonexistent/urandom"), std::nullopt);
    EXPECT_EQ(CpuRandomSeed::readDevice(nullptr), std::nullopt);
    EXPECT_EQ(CpuRandomSeed::readDevice(fileWith("abc").c_str()), std::nullopt);
}

TEST_F(CpuRandomSeedTest, TheSystemDeviceIsRead) {
    EXPECT_TRUE(CpuRandomSeed::readDevice(CpuRandomSeed::kDevicePath).has_value());
}

TEST_F(CpuRandomSeedTest, DrawUsesTheSourceAndFallsBackToTheFixedSeed) {
    // The seed is handed out signed with its bits unchanged, so 0xFFFFFFFE becomes -2.
    CpuRandomSeed::setSource([]() -> std::optional<uint32_t> { return 0xFFFFFFFEu; });
    EXPECT_EQ(CpuRandomSeed::draw(), -2);
    CpuRandomSeed::setSource([]() -> std::optional<uint32_t> { return std::nullopt; });
    EXPECT_EQ(CpuRandomSeed::draw(), 20160421);
}

}  // namespace
