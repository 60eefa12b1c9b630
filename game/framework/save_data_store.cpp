/*
 * Keeps one process-wide pointer to the current save store and supplies the text and table helpers
 * for stores. Open goes through the file-backed store, while Instance reads the pointer and throws
 * until it names an open store. Scramble and the digest helpers work on text alone, and
 * ApplyChange edits a table handed in by the caller.
 */
#include "game/framework/save_data_store.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "game/framework/file_save_data_store.h"
#include "platform/core/utf_text.h"

namespace {

std::atomic<SaveDataStore*> registered{nullptr};

// Every value is below 0x400: see Scramble.
constexpr std::array<char16_t, 16> kScrambleTable = {0x2A5, 0x13C, 0x3E1, 0x0B7, 0x29D, 0x346, 0x1F8, 0x07B,
                                                     0x3A2, 0x15E, 0x2C9, 0x0E4, 0x36F, 0x18A, 0x251, 0x3D6};

}  // namespace

SaveDataStore& SaveDataStore::Instance() {
    SaveDataStore* store = registered.load();
    // Tests and returns the one loaded pointer, so a SetInstance in between cannot swap the store
    // after the check.
    if (!store || !store->IsOpen()) throw SaveDataStoreError(kNotOpenMessage);
    return *store;
}

void SaveDataStore::SetInstance(SaveDataStore* store) {
    registered.store(store);
}

SaveDataStore* SaveDataStore::Registered() {
    return registered.load();
}

SaveDataStore& SaveDataStore::Open(const std::filesystem::path& folder) {
    const platform::Ref<FileSaveDataStore> store = FileSaveDataStore::Instance();
    if (!store) throw SaveDataStoreError("SaveDataStore: no running runtime to hold the save data store");
    store->OpenIn(folder);
    return *store;
}

void SaveDataStore::DeleteFile(const std::filesystem::path& folder) {
    // The error code keeps a missing file or a failed removal from throwing.
    std::error_code ec;
    std::filesystem::remove(FileSaveDataStore::FilePath(folder), ec);
}

std::string SaveDataStore::Scramble(std::string_view text) {
    std::optional<std::u16string> units = platform::Utf8ToUtf16(text);
    if (!units) throw std::invalid_argument("SaveDataStore: the text is not UTF-8");
    // Entries below 0x400 touch only the low ten bits: 'A' (0x41) at index 0 becomes 0x41 ^ 0x2A5
    // = 0x2E4, and a second pass gives 0x41 back.
    for (std::size_t i = 0; i < units->size(); ++i) (*units)[i] ^= kScrambleTable[i % kScrambleTable.size()];
    // Cannot fail: the table keeps every surrogate in its range and kind.
    return *platform::Utf16ToUtf8(*units);
}

platform::Md5::Digest SaveDataStore::ComputeDigest(std::string_view text) {
    return platform::Md5::Of(text);
}

bool SaveDataStore::DigestEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    // The sizes go first because std::equal reads as many bytes from b as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

std::string SaveDataStore::ToHex(std::span<const std::uint8_t> digest) {
    return platform::Md5::ToHex(digest);
}

bool SaveDataStore::ApplyChange(SaveDataTable& table, const std::string& key,
                                const std::optional<std::string>& text) {
    const auto it = table.find(key);
    if (!text) {
        if (it == table.end()) return false;
        table.erase(it);
    } else if (it == table.end()) {
        table.emplace(key, *text);
    } else if (it->second != *text) {
        it->second = *text;
    } else {
        return false;
    }
    return true;
}
