#include "game/framework/file_save_data_store.h"

#include <utility>

#include "game/framework/debug_log.h"
#include "platform/core/atomic_file.h"
#include "platform/core/binary_reader.h"
#include "platform/core/binary_writer.h"
#include "platform/core/utf_text.h"

namespace {

constexpr std::size_t kDigestSize = 16;

void RequireUtf8(std::string_view text, const char* what) {
    if (!platform::IsValidUtf8(text))
        throw std::invalid_argument(std::string("SaveDataStore: the ") + what + " is not UTF-8 text");
}

std::string ReadText(platform::BinaryReader& reader, const char* what) {
    const std::string_view stored = reader.readString(what);
    if (!platform::IsValidUtf8(stored)) throw SaveFileError(std::string(what) + " is not UTF-8 text");
    return SaveDataStore::Scramble(stored);
}

}  // namespace

std::string FileSaveDataStore::Encode(const SaveDataTable& table) {
    platform::BinaryWriter writer;
    writer.writeInt32(kVersion);
    writer.writeInt32(static_cast<std::int32_t>(table.size()));
    platform::Md5 digest;
    for (const auto& [key, value] : table) {
        digest.update(key);
        digest.update(value);
        writer.writeString(Scramble(key));
        writer.writeString(Scramble(value));
    }
    const platform::Md5::Digest sum = digest.finish();
    writer.writeInt32(static_cast<std::int32_t>(sum.size()));
    writer.writeBytes(std::string_view(reinterpret_cast<const char*>(sum.data()), sum.size()));
    return writer.take();
}

SaveDataTable FileSaveDataStore::Decode(std::string_view bytes) {
    try {
        platform::BinaryReader reader(bytes);
        const std::int32_t version = reader.readInt32("version");
        if (version != kVersion) {
            throw SaveFileError("save file version " + std::to_string(version) + " where " +
                                std::to_string(kVersion) + " is expected");
        }
        const std::int32_t count = reader.readInt32("pair count");
        // A pair takes at least its two length bytes.
        if (count < 0 || static_cast<std::size_t>(count) > reader.remaining() / 2) {
            throw SaveFileError("pair count " + std::to_string(count) + " does not fit the " +
                                std::to_string(reader.remaining()) + " bytes that follow");
        }
        SaveDataTable table;
        platform::Md5 digest;
        for (std::int32_t i = 0; i < count; ++i) {
            std::string key = ReadText(reader, "key");
            std::string value = ReadText(reader, "value");
            digest.update(key);
            digest.update(value);
            if (!table.emplace(std::move(key), std::move(value)).second)
                throw SaveFileError("a key appears twice (pair " + std::to_string(i) + ")");
        }
        const std::int32_t digestLength = reader.readInt32("digest length");
        if (digestLength < 0) throw SaveFileError("negative digest length");
        const std::string_view stored = reader.readBytes(static_cast<std::size_t>(digestLength), "digest");
        const platform::Md5::Digest computed = digest.finish();
        if (!DigestEquals(std::span(reinterpret_cast<const std::uint8_t*>(stored.data()), stored.size()),
                          computed))
            throw SaveFileError("the digest does not match the content");
        return table;
    } catch (const platform::BinaryReadError& e) {
        throw SaveFileError(std::string("unreadable content: ") + e.what());
    }
}

void FileSaveDataStore::OpenIn(const std::filesystem::path& folder) {
    {
        std::lock_guard lock(lock_);
        if (opened_) return;
        path_ = FilePath(folder);
        Load();
        dirty_ = false;
        opened_ = true;
    }
    SaveDataStore::SetInstance(this);
    StartCoroutine(AutoSaveLoop());
}

void FileSaveDataStore::Load() {
    table_.clear();
    std::string error;
    const std::optional<std::string> bytes = platform::ReadWholeFile(path_, &error);
    if (!bytes) {
        if (!error.empty()) MoveAside(error);
        return;
    }
    try {
        table_ = Decode(*bytes);
    } catch (const SaveFileError& e) {
        MoveAside(e.what());
    }
}

void FileSaveDataStore::MoveAside(const std::string& reason) {
    std::filesystem::path aside = path_;
    aside += kDamagedSuffix;
    std::error_code ec;
    std::filesystem::rename(path_, aside, ec);
    DebugLog::LogError("SaveDataStore: cannot read '" + path_.string() + "' (" + reason +
                       "); opening empty, the file is kept as '" + aside.string() + "'" +
                       (ec ? " (cannot move it: " + ec.message() + ")" : std::string()));
}

bool FileSaveDataStore::IsOpen() const {
    std::lock_guard lock(lock_);
    return opened_;
}

void FileSaveDataStore::RequireOpen() const {
    if (!opened_) throw SaveDataStoreError(kNotOpenMessage);
}

std::optional<std::string> FileSaveDataStore::Get(const std::string& key) const {
    std::lock_guard lock(lock_);
    RequireOpen();
    const auto it = table_.find(key);
    return it == table_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

void FileSaveDataStore::Set(const std::string& key, const std::optional<std::string>& text) {
    {
        std::lock_guard lock(lock_);
        RequireOpen();
        RequireUtf8(key, "key");
        if (text) RequireUtf8(*text, "value");
        if (!ApplyChange(table_, key, text)) return;
        dirty_ = true;
    }
    if (autoSave_) Flush();
}

void FileSaveDataStore::Flush() {
    std::lock_guard lock(lock_);
    if (!dirty_) return;
    dirty_ = false;
    if (writing_) {
        writeAgain_ = true;
        return;
    }
    writing_ = true;
    job_ = DispatcherJob::Run([this] { WriteLoop(); });
}

void FileSaveDataStore::WriteLoop() {
    for (;;) {
        std::string bytes;
        {
            std::lock_guard lock(lock_);
            bytes = Encode(table_);
        }
        std::string error;
        const bool written = platform::WriteFileAtomically(path_, bytes, &error);
        if (!written) DebugLog::LogError("SaveDataStore: the save file was not written: " + error);
        std::lock_guard lock(lock_);
        if (written) {
            ++completedWrites_;
        } else {
            // Written again by the next flush or loop turn.
            ++failedWrites_;
            dirty_ = true;
        }
        if (std::exchange(writeAgain_, false)) continue;
        writing_ = false;
        // Under the lock: once it is released a waiter may destroy the store, so nothing here touches it.
        writesDone_.notify_all();
        if (!written) throw SaveDataStoreError("SaveDataStore: " + error);
        return;
    }
}

SaveDataTable FileSaveDataStore::GetAll() const {
    std::lock_guard lock(lock_);
    RequireOpen();
    return table_;
}

void FileSaveDataStore::ReplaceAll(const SaveDataTable& table) {
    std::lock_guard lock(lock_);
    RequireOpen();
    for (const auto& [key, value] : table) {
        RequireUtf8(key, "key");
        RequireUtf8(value, "value");
    }
    table_ = table;
    dirty_ = true;
    Flush();
}

void FileSaveDataStore::SetAutoSave(bool on) {
    Flush();
    autoSave_ = on;
}

void FileSaveDataStore::WaitForWrites() {
    std::unique_lock lock(lock_);
    writesDone_.wait(lock, [this] { return !writing_; });
}

bool FileSaveDataStore::IsDirty() const {
    std::lock_guard lock(lock_);
    return dirty_;
}

int FileSaveDataStore::CompletedWrites() const {
    std::lock_guard lock(lock_);
    return completedWrites_;
}

int FileSaveDataStore::FailedWrites() const {
    std::lock_guard lock(lock_);
    return failedWrites_;
}

platform::Routine FileSaveDataStore::AutoSaveLoop() {
    for (;;) {
        Flush();
        co_await platform::WaitForSeconds(kAutoSaveSeconds);
    }
}

void FileSaveDataStore::OnDestroy() {
    // What changed since the last flush still reaches the file, and no worker outlives the store.
    if (IsOpen()) Flush();
    WaitForWrites();
    if (SaveDataStore::Registered() == this) SaveDataStore::SetInstance(nullptr);
    SingletonBehaviour<FileSaveDataStore>::OnDestroy();
}
