#pragma once

// The downloaded data files as the table loader reads them: the text of a file by name, or none when it
// was not downloaded or fails its check. The data cache implements it; tests and tools use their own.

#include <optional>
#include <string>
#include <string_view>

class CachedTextSource {
public:
    virtual ~CachedTextSource() = default;

    virtual std::optional<std::string> LoadCachedText(std::string_view name) = 0;
    // Whether an earlier download left a complete set of files (the cache's version file).
    virtual bool HasCachedData() const = 0;
    // The version of the files; empty when unknown.
    virtual std::string DataVersion() const { return {}; }
};
