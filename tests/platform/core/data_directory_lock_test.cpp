// One holder per data directory; the refusal names the directory and the holder's process.
#include "platform/core/data_directory_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>

#include "platform/core/runtime.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::DataDirectoryInUse;
using platform::DataDirectoryLock;

class DataDirectoryLockTest : public platform::testing::RuntimeTest {};

TEST_F(DataDirectoryLockTest, ASecondHolderIsRefusedWithTheOwnersProcessUntilTheFirstLetsGo) {
    // The fixture's runtime holds its data directory.
    try {
        DataDirectoryLock second(dataDir.path());
        ADD_FAILURE() << "a second holder got the directory";
    } catch (const DataDirectoryInUse& refusal) {
        EXPECT_EQ(std::string(refusal.what()), "the data directory " + dataDir.path().string() +
                                                   " is in use by another instance (process " +
                                                   std::to_string(getpid()) + ")");
    }
    platform::RuntimeOptions options = this->options();
    options.dataDirectory = dataDir.path() / "other";
    restart(options);
    // Freed with the runtime that held it.
    EXPECT_TRUE(DataDirectoryLock(dataDir.path()).held());
    EXPECT_THROW(DataDirectoryLock(dataDir.path() / "other"), DataDirectoryInUse);
}

TEST_F(DataDirectoryLockTest, NoDirectoryTakesNoLock) {
    EXPECT_FALSE(DataDirectoryLock(std::filesystem::path()).held());
}

}  // namespace
