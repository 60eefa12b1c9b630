#pragma once
// A unique directory under the system temp dir, removed with the object; fuzz targets keep one static
// so repeated runs leave nothing behind.
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace platform::testing {

class TempDir {
public:
    explicit TempDir(const std::string& prefix = "platform-test") {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(seed()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace platform::testing
