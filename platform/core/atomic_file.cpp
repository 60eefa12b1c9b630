#include "platform/core/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

std::string Reason(const std::string& what, const std::filesystem::path& path, int err) {
    return what + " '" + path.string() + "': " + std::strerror(err);
}

std::atomic<AtomicWriteHook> writeHook{nullptr};

}  // namespace

void SetAtomicWriteHook(AtomicWriteHook hook) {
    writeHook.store(hook);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = Reason("cannot create", temp, errno);
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            if (error) *error = Reason("cannot write", temp, err);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    const int syncErr = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        const int err = synced ? errno : syncErr;
        ::unlink(temp.c_str());
        if (error) *error = Reason("cannot flush", temp, err);
        return false;
    }
    if (const AtomicWriteHook hook = writeHook.load()) hook(path);
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        if (error) *error = Reason("cannot replace", path, err);
        return false;
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error) {
    if (error) error->clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = Reason("cannot open", path, errno);
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        if (error) *error = "cannot read '" + path.string() + "'";
        return std::nullopt;
    }
    return std::move(content).str();
}

}  // namespace platform
