/*
 * Passes reads on to an optional source and profiles each one; without a source, ReadFile returns
 * before profiling starts.
 */
#include "game/data/downloaded_file_store.h"

#include "game/framework/load_time_profiler.h"

std::optional<std::string> DownloadedFileStore::ReadFile(const std::string_view path) {
    if (!files_) return std::nullopt;
    LoadTimeProfiler::Begin(kProfilerBlock);
    std::optional<std::string> bytes = files_->LoadCachedText(path);
    LoadTimeProfiler::End(kProfilerBlock);
    return bytes;
}
