#pragma once
// Whole-file reads and crash-safe writes: a write goes to a temporary file beside the target, is flushed
// to disk and then renamed over it, so readers see the old content or the new, never a torn file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// False on failure, with the reason in `error`; the target is then unchanged.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error);

// A crash test's seam: runs on the writing thread after the temporary file is flushed, before it is
// renamed over the target. Null (the default) runs nothing.
using AtomicWriteHook = void (*)(const std::filesystem::path& target);
void SetAtomicWriteHook(AtomicWriteHook hook);

// The whole file, or none with the reason in `error` (a missing file gives none and an empty reason).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error);

}  // namespace platform
