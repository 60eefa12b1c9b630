#pragma once

// Reads text tables out of a byte buffer: UTF-8 lines, CSV rows whose quoted cells may span lines, and
// key=value dictionaries with comment lines. Malformed text never raises: a buffer that ends inside a
// quoted cell gives no row, and unusable dictionary lines are skipped.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TextAsset;
}

class CsvReader {
public:
    // Written inside a cell for a line break; replaced by kLineBreak before a line is parsed.
    static constexpr std::string_view kLineBreakEscape = "\\n";
    static constexpr std::string_view kLineBreak = "\n";
    static constexpr std::string_view kCommentPrefix = "//";

    explicit CsvReader(std::string bytes) : buffer_(std::move(bytes)) {}
    explicit CsvReader(const platform::TextAsset& asset);
    // Reads the whole file; raises std::runtime_error naming the path when it cannot be read.
    static CsvReader Open(const std::filesystem::path& path);

    bool get_CanRead() const { return offset_ < buffer_.size(); }
    std::size_t offset() const { return offset_; }

    // UTF-8 text of count bytes from start; malformed sequences become U+FFFD.
    static std::string DecodeLine(std::string_view bytes, std::size_t start, std::size_t count);

    // The following line, none at the end. With skipEmpty, control bytes before it are skipped first.
    std::optional<std::string> ReadLine(bool skipEmpty = true);
    // The following CSV row, in one list shared by every reader on this thread and valid until the next
    // read; null at the end of the buffer or inside an unterminated quoted cell.
    const std::vector<std::string>* ReadCsvRow();
    // All remaining key=value lines; a later key replaces an earlier one.
    std::map<std::string, std::string> ReadDictionary();

private:
    std::string buffer_;
    std::size_t offset_ = 0;
};
