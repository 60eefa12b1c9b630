#pragma once
// One instance per data directory: an exclusive lock on a file in it, holding the owner's process id,
// kept while the object lives. The kernel drops the lock when the process ends, however it ends, so a
// killed instance leaves nothing stale behind.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

class DataDirectoryInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataDirectoryLock {
public:
    static constexpr const char* kFileName = ".instance.lock";

    DataDirectoryLock() = default;
    // Empty: no lock. DataDirectoryInUse when another process holds it; std::system_error when the lock
    // file cannot be opened.
    explicit DataDirectoryLock(const std::filesystem::path& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock& operator=(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    bool held() const { return fd_ >= 0; }

    // The refusal's text.
    static std::string InUseMessage(const std::filesystem::path& directory, const std::string& owner);

private:
    int fd_ = -1;
};

}  // namespace platform
