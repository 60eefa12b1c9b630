#include "platform/core/data_directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace platform {

namespace {

std::string ReadOwner(int fd) {
    // The owner writes its id right after it takes the lock: a refusal in between waits a moment for it.
    for (int attempt = 0; attempt < 50; ++attempt) {
        char text[32] = {};
        const ssize_t n = pread(fd, text, sizeof text - 1, 0);
        std::string owner = n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string();
        if (const auto end = owner.find('\n'); end != std::string::npos && end > 0)
            return owner.substr(0, end);
        usleep(2000);
    }
    return "unknown";
}

}  // namespace

std::string DataDirectoryLock::InUseMessage(const std::filesystem::path& directory,
                                            const std::string& owner) {
    return "the data directory " + directory.string() + " is in use by another instance (process " + owner +
           ")";
}

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory) {
    if (directory.empty()) return;
    const std::string file = (directory / kFileName).string();
    // Never truncated at open: a refused instance must not wipe the owner's id.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + file);
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        if (error == EWOULDBLOCK) {
            const std::string owner = ReadOwner(fd);
            ::close(fd);
            throw DataDirectoryInUse(InUseMessage(directory, owner));
        }
        ::close(fd);
        throw std::system_error(error, std::generic_category(), "cannot lock " + file);
    }
    const std::string pid = std::to_string(getpid()) + "\n";
    // Written over the old id, then cut to length: a reader never sees an empty file.
    if (pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()) ||
        ftruncate(fd, static_cast<off_t>(pid.size())) != 0) {
        const int error = errno;
        ::close(fd);
        throw std::system_error(error, std::generic_category(), "cannot write " + file);
    }
    fd_ = fd;
}

DataDirectoryLock::~DataDirectoryLock() {
    if (fd_ >= 0) ::close(fd_);
}

DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

}  // namespace platform
