/*
 * Unpacks and builds zip archives through minizip, with the handles closed by unique_ptr deleters
 * on each way out. Unzip walks the entries in archive order and passes each name through a text
 * check and then a path check against the canonical root before a file is opened; a refused entry
 * is skipped and the walk goes on. Data is copied in 64 KiB blocks counted against one cap for the
 * whole archive, and a file that did not finish well is deleted. Zip gathers paths in a static
 * list, writes them as entries and empties the list at the end.
 */
#include "game/framework/zip_utility.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>

#include "game/framework/debug_log.h"

namespace {

std::atomic<std::uint64_t> sizeCap{ZipUtility::kDefaultSizeCap};

struct UnzCloser {
    void operator()(void* file) const { unzClose(file); }
};
// zipClose also writes the archive's central directory, so the archive is complete only once this
// has run; the null argument means no archive comment.
struct ZipCloser {
    void operator()(void* file) const { zipClose(file, nullptr); }
};

// The lexical path inside the root, or empty when it would leave it (symbolic links included).
std::filesystem::path InsideRoot(const std::filesystem::path& root, const std::string& name) {
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::weakly_canonical(root / name, ec);
    if (ec) return {};
    // Compares whole path parts, not characters: with the root /data/out, the target /data/outside
    // differs at the part "outside" and is refused, though its text begins with the root's. The
    // root must already be canonical, as the target is.
    const auto [end, ignored] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    if (end != root.end()) return {};
    return target;
}

}  // namespace

std::uint64_t ZipUtility::get_SizeCap() {
    return sizeCap.load();
}

void ZipUtility::set_SizeCap(std::uint64_t bytes) {
    sizeCap.store(bytes);
}

bool ZipUtility::IsSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find(':') != std::string_view::npos) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The bound is inclusive so that the part after the last slash is checked too. For "a/.." the
    // parts are "a" and "..", which fails, while "a..b" is a single part and passes.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

void ZipUtility::Unzip(const std::string& archivePath, const std::string& folderPath) {
    const std::unique_ptr<void, UnzCloser> archive(unzOpen64(archivePath.c_str()));
    if (!archive) return;
    std::error_code ec;
    std::filesystem::create_directories(folderPath, ec);
    const std::filesystem::path root = std::filesystem::weakly_canonical(folderPath, ec);
    if (ec) return;
    // Read once, so a cap set during an extraction counts from the next one.
    const std::uint64_t cap = get_SizeCap();
    std::uint64_t written = 0;
    std::vector<char> buffer(64 * 1024);
    for (int status = unzGoToFirstFile(archive.get()); status == UNZ_OK;
         status = unzGoToNextFile(archive.get())) {
        unz_file_info64 info{};
        char nameBuffer[1024];
        if (unzGetCurrentFileInfo64(archive.get(), &info, nameBuffer, sizeof nameBuffer, nullptr, 0, nullptr,
                                    0) != UNZ_OK) {
            DebugLog::LogError(std::string(kDamaged) + archivePath);
            return;
        }
        // The length comes from the header, cut to what the buffer holds (1023 characters),
        // because minizip leaves a name that fills the buffer unterminated. Building by length
        // also keeps an embedded NUL in the string, where IsSafeEntryName can find it.
        const std::string name(nameBuffer, std::min<std::size_t>(info.size_filename, sizeof nameBuffer - 1));
        if (!IsSafeEntryName(name)) {
            DebugLog::LogError(kUnsafeEntry + name);
            continue;
        }
        const std::filesystem::path target = InsideRoot(root, name);
        // A name such as "." passes the text check but resolves to the root itself, which is no
        // file to write.
        if (target.empty() || target == root) {
            DebugLog::LogError(kOutsideRoot + name);
            continue;
        }
        // back() needs a non-empty name, which IsSafeEntryName has ensured. A trailing slash marks
        // a folder entry, which has no data to read.
        if (name.back() == '/') {
            std::filesystem::create_directories(target, ec);
            continue;
        }
        // An archive may hold "a/b.txt" without an entry for "a/", so the parent folders are made
        // here.
        std::filesystem::create_directories(target.parent_path(), ec);
        if (InsideRoot(root, name) != target) {  // a link appeared on the way
            DebugLog::LogError(kOutsideRoot + name);
            continue;
        }
        if (unzOpenCurrentFile(archive.get()) != UNZ_OK) {
            DebugLog::LogError(std::string(kDamaged) + name);
            continue;
        }
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        bool ok = static_cast<bool>(out);
        bool capped = false;
        while (ok) {
            const int read =
                unzReadCurrentFile(archive.get(), buffer.data(), static_cast<unsigned>(buffer.size()));
            if (read == 0) break;
            if (read < 0) {
                DebugLog::LogError(std::string(kDamaged) + name);
                ok = false;
                break;
            }
            // Checked before the write, so the cap is never passed on disk: with a cap of 100 and
            // 80 written, a block of 30 stops the run, while one of 20 still fits.
            if (written + static_cast<std::uint64_t>(read) > cap) {
                capped = true;
                ok = false;
                break;
            }
            written += static_cast<std::uint64_t>(read);
            out.write(buffer.data(), read);
            if (!out) {
                DebugLog::LogError(kWriteFailed + target.string());
                ok = false;
            }
        }
        // A damaged entry also fails its check: unzCloseCurrentFile reports a bad CRC.
        const bool crcOk = unzCloseCurrentFile(archive.get()) == UNZ_OK;
        // Closed before the removal below, since some platforms refuse to delete an open file.
        out.close();
        if (!ok || !crcOk) {
            // Logged only when the copy loop ended well; a read or write error has its own line by
            // now, and the cap gets one below.
            if (ok && !crcOk) DebugLog::LogError(std::string(kDamaged) + name);
            std::filesystem::remove(target, ec);
        }
        // Ends the whole extraction, not just this entry; files finished earlier stay in the
        // folder.
        if (capped) {
            DebugLog::LogError(std::string(kSizeCapReached) + std::to_string(cap) + " bytes: " + archivePath);
            return;
        }
    }
}

std::vector<std::string>& ZipUtility::Pending() {
    static std::vector<std::string> pending;
    return pending;
}

void ZipUtility::Zip(const std::string& archivePath, const std::vector<std::string>& filePaths) {
    std::vector<std::string>& pending = Pending();
    pending.insert(pending.end(), filePaths.begin(), filePaths.end());
    {
        const std::unique_ptr<void, ZipCloser> archive(zipOpen64(archivePath.c_str(), APPEND_STATUS_CREATE));
        if (archive) {
            for (const std::string& path : pending) {
                std::ifstream in(path, std::ios::binary);
                if (!in) {
                    DebugLog::LogError(std::string("ZipUtility: cannot read ") + path);
                    continue;
                }
                const std::string entry = std::filesystem::path(path).filename().string();
                zip_fileinfo info{};
                if (zipOpenNewFileInZip64(archive.get(), entry.c_str(), &info, nullptr, 0, nullptr, 0,
                                          nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1) != ZIP_OK)
                    continue;
                std::vector<char> buffer(64 * 1024);
                // The last, partly filled block makes read fail, so gcount decides whether it is
                // still written. A file of 100 KiB gives 65536 bytes, then 36864 with a failed
                // read, then 0, which ends the loop.
                while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) ||
                       in.gcount() > 0) {
                    zipWriteInFileInZip(archive.get(), buffer.data(), static_cast<unsigned>(in.gcount()));
                }
                zipCloseFileInZip(archive.get());
            }
        }
    }
    // Comes after the inner scope has closed the archive; without it the next call would pack
    // these paths again.
    pending.clear();
}
