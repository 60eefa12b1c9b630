/*
 * Turns a byte buffer into lines, CSV rows or key=value entries through one forward-moving offset.
 * ReadCsvRow and ReadDictionary both draw their lines from ReadLine, which cuts the raw bytes at a
 * line break and has DecodeLine repair them. Calls on one reader can therefore be mixed, each
 * continuing where the last one stopped. Escaped line breaks are expanded after a line has been
 * cut, so they never split it.
 */
#include "game/framework/csv_reader.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "platform/core/text_asset.h"
#include "platform/core/utf_text.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Searching resumes after the inserted text, so replacements are not matched again: four
    // quotes become two, not one. An empty search text would never finish.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string Unescaped(std::string text) {
    ReplaceAll(text, "\"\"", "\"");
    return text;
}

std::string WithLineBreaks(std::string text) {
    ReplaceAll(text, CsvReader::kLineBreakEscape, CsvReader::kLineBreak);
    return text;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

}  // namespace

CsvReader::CsvReader(const platform::TextAsset& asset) : buffer_(asset.bytes()) {}

CsvReader CsvReader::Open(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("CsvReader: cannot open " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad()) throw std::runtime_error("CsvReader: cannot read " + path.string());
    return CsvReader(bytes.str());
}

std::string CsvReader::DecodeLine(std::string_view bytes, std::size_t start, std::size_t count) {
    const std::string_view text = bytes.substr(start, count);
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // A length of 0 marks a malformed byte. Only that one byte is consumed, so decoding picks
        // up again at the next valid sequence and two stray bytes give two replacement characters.
        if (const std::size_t length = platform::Utf8SequenceLength(text, i)) {
            decoded.append(text.substr(i, length));
            i += length;
        } else {
            decoded.append(kReplacement);
            ++i;
        }
    }
    return decoded;
}

std::optional<std::string> CsvReader::ReadLine(bool skipEmpty) {
    const std::size_t size = buffer_.size();
    // The bound of 32 covers line breaks and tabs but not spaces, so blank lines vanish while
    // leading spaces stay part of the line.
    if (skipEmpty) {
        while (offset_ < size && static_cast<unsigned char>(buffer_[offset_]) < 32) ++offset_;
    }
    if (offset_ >= size) {
        offset_ = size;
        return std::nullopt;
    }
    std::size_t end = buffer_.find_first_of("\n\r", offset_);
    if (end == std::string::npos) end = size;
    std::string line = DecodeLine(buffer_, offset_, end - offset_);
    // Steps over the line break. For a last line without one this is size + 1, which get_CanRead
    // treats as the end and the next ReadLine sets back to size.
    offset_ = end + 1;
    return line;
}

const std::vector<std::string>* CsvReader::ReadCsvRow() {
    thread_local std::vector<std::string> row;
    row.clear();
    std::string line;
    bool inQuotes = false;
    // Text after a closing quote, up to the next comma, belongs to the quoted cell.
    bool appendToLast = false;
    std::size_t start = 0;
    const auto addCell = [&](std::string cell) {
        if (appendToLast) {
            // A last cell exists here, because appendToLast is set only right after a quoted cell
            // was added.
            row.back() += cell;
            appendToLast = false;
        } else {
            row.push_back(std::move(cell));
        }
    };
    while (get_CanRead()) {
        if (inQuotes) {
            std::optional<std::string> next = ReadLine(false);
            if (!next) return nullptr;
            // ReadLine consumed the break that ended the previous piece, so it is put back as part
            // of the cell.
            line.append(kLineBreak);
            line.append(WithLineBreaks(std::move(*next)));
        } else {
            std::optional<std::string> next = ReadLine(true);
            if (!next) return nullptr;
            line = WithLineBreaks(std::move(*next));
            start = 0;
        }
        // After a continuation line the scan restarts at the open cell, as start was kept. For
        // a,"b followed by c",d the joined line is scanned from b, giving the cells a, b-break-c
        // and d.
        for (std::size_t i = start; i < line.size(); ++i) {
            const char ch = line[i];
            if (ch == ',') {
                if (!inQuotes) {
                    addCell(line.substr(start, i - start));
                    start = i + 1;
                }
            } else if (ch == '"') {
                if (!inQuotes) {
                    start = i + 1;
                    inQuotes = true;
                    appendToLast = false;
                } else if (i + 1 == line.size()) {
                    // A closing quote at the end of the line completes the row. Testing this first
                    // means the checks below always have a following character.
                    addCell(Unescaped(line.substr(start, i - start)));
                    return &row;
                } else if (line[i + 1] == '"') {
                    // A doubled quote is stepped over as one; Unescaped reduces it when the cell
                    // is cut.
                    ++i;
                } else {
                    addCell(Unescaped(line.substr(start, i - start)));
                    inQuotes = false;
                    if (line[i + 1] == ',') {
                        ++i;
                    } else {
                        // With "ab"cd,e the text cd joins ab at the comma, giving abcd and e.
                        appendToLast = true;
                    }
                    start = i + 1;
                }
            }
        }
        // Text after the last comma forms the last cell, or sends the loop for another line while
        // a quote is open.
        if (start < line.size()) {
            if (inQuotes) continue;
            addCell(line.substr(start));
        }
        return &row;
    }
    return nullptr;
}

std::map<std::string, std::string> CsvReader::ReadDictionary() {
    std::map<std::string, std::string> entries;
    while (get_CanRead()) {
        const std::optional<std::string> line = ReadLine();
        if (!line) break;
        if (line->starts_with(kCommentPrefix)) continue;
        // Split at the equals sign into at most two parts, dropping empty ones.
        const std::size_t equals = line->find('=');
        // Only the first equals sign splits, so a=b=c gives the key a and the value b=c.
        if (equals == std::string::npos || equals == 0 || equals + 1 == line->size()) continue;
        const std::string_view text(*line);
        const std::string_view key = Trimmed(text.substr(0, equals));
        const std::string_view value = Trimmed(text.substr(equals + 1));
        // Blank on either side counts as missing.
        if (key.empty() || value.empty()) continue;
        // Breaks are expanded after trimming, so an escaped one at the end of a value survives.
        entries[std::string(key)] = WithLineBreaks(std::string(value));
    }
    return entries;
}
