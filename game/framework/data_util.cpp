/*
 * Parses JSON text without raising and copies or empties directory trees. Both directory functions
 * first sort the entries into files and subdirectories, then deal with the subdirectories last.
 * File-system errors are not caught, so a failure part way leaves the work done up to that point.
 */
#include "game/framework/data_util.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

std::string LowerCase(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<platform::Json> DataUtil::ParseJson(std::string_view text) {
    try {
        return platform::Json::parse(text.begin(), text.end());
    } catch (const std::exception& error) {
        DebugLog::Log(std::string(kParseJsonFailed) + error.what());
        return std::nullopt;
    }
}

void DataUtil::CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& destination,
                             bool overwrite) {
    namespace fs = std::filesystem;
    // Both paths are made absolute and normalized as text first, so data/../Save and save compare
    // equal. Symbolic links are not resolved.
    if (LowerCase(fs::absolute(source).lexically_normal().string()) ==
        LowerCase(fs::absolute(destination).lexically_normal().string()))
        return;
    fs::create_directories(destination);
    std::vector<fs::path> subdirectories;
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        if (entry.is_directory()) {
            subdirectories.push_back(entry.path());
        } else if (entry.is_regular_file()) {
            const fs::path target = destination / entry.path().filename();
            // skip_existing is needed when not overwriting, since copy_file otherwise raises an
            // error on an existing target.
            fs::copy_file(entry.path(), target,
                          overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing);
        }
    }
    for (const fs::path& subdirectory : subdirectories)
        CopyDirectory(subdirectory, destination / subdirectory.filename(), true);
}

void DataUtil::ClearDirectory(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::vector<fs::path> subdirectories;
    // Entries are collected before deletion, so the directory does not change under the iterator.
    // A link to a directory counts as a file: the link goes and its target stays.
    for (const fs::directory_entry& entry : fs::directory_iterator(path))
        (entry.is_directory() && !entry.is_symlink() ? subdirectories : files).push_back(entry.path());
    for (const fs::path& file : files) fs::remove(file);
    for (const fs::path& subdirectory : subdirectories) fs::remove_all(subdirectory);
}
