/*
 * Turns JSON text into a picojson document in one forward pass, without recursion. Each round of
 * the outer loop reads one value; an opened array or object goes onto a vector of open containers,
 * and a finished value is handed to the innermost of them, which may complete that one in turn.
 * The helpers share one cursor that only moves forward. They report failure as false, and the
 * caller builds the error text from where the cursor stopped.
 */
#include "base/json_text.h"

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace BattleCore {
namespace {

class JsonParser {
public:
    JsonParser(const char* text, size_t length) : at_(text), end_(text + length) {}

    std::string parse(picojson::value& document);

private:
    // An array or object still open, with the key of the member being read.
    struct Open {
        picojson::value container;
        std::string key;
    };

    // peek and next give a byte as 0 to 255 and the end of the text as -1, so a byte of 0x80 or
    // above is never mistaken for the end.
    int peek() const { return at_ < end_ ? static_cast<unsigned char>(*at_) : -1; }
    int next() { return at_ < end_ ? static_cast<unsigned char>(*at_++) : -1; }
    void skipSpace() {
        while (at_ < end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n' || *at_ == '\r')) ++at_;
    }
    // Skips white space, then takes c when it comes next.
    bool expect(char c) {
        skipSpace();
        if (peek() != static_cast<unsigned char>(c)) return false;
        ++at_;
        return true;
    }
    // Stops right after the word: in "[truex]" the x is left over and fails later, where a comma
    // or bracket is expected.
    bool literal(const char* word) {
        for (; *word; ++word) {
            if (next() != static_cast<unsigned char>(*word)) return false;
        }
        return true;
    }
    int quadHex();
    bool codepoint(std::string& out);
    bool string(std::string& out);
    bool number(picojson::value& out);
    // A member key and its colon, after the opening brace or a comma.
    bool key(std::string& out) { return expect('"') && string(out) && expect(':'); }
    std::string failure(const char* what) const;

    const char* at_;
    const char* end_;
    std::string reason_;
};

// Takes exactly four hex digits in either case, so "00e9" gives 233. Returns -1 for another
// character or at the end of the text.
int JsonParser::quadHex() {
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        const int c = next();
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else {
            return -1;
        }
        value = value * 16 + digit;
    }
    return value;
}

// \uXXXX, a surrogate pair as one code point, written as UTF-8.
bool JsonParser::codepoint(std::string& out) {
    int code = quadHex();
    if (code < 0) return false;
    if (code >= 0xD800 && code <= 0xDFFF) {
        if (code >= 0xDC00) return false;  // a second half first
        if (next() != '\\' || next() != 'u') return false;
        const int second = quadHex();
        if (second < 0xDC00 || second > 0xDFFF) return false;
        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10 | 0x200) = 0x1F600.
        code = 0x10000 + (((code - 0xD800) << 10) | (second - 0xDC00));
    }
    // The size of the code point picks one to four bytes: 233 (0xE9) takes two, C3 A9.
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    return true;
}

// The rest of a string after its opening quote. Control characters must be escaped.
bool JsonParser::string(std::string& out) {
    for (;;) {
        const int c = next();
        // One test refuses both control characters and the end of the text, since next() gives -1
        // there.
        if (c < ' ') return false;
        if (c == '"') return true;
        if (c != '\\') {
            out.push_back(static_cast<char>(c));
            continue;
        }
        switch (next()) {
            case '"': out.push_back('"'); break;
            case '\\': out.push_back('\\'); break;
            case '/': out.push_back('/'); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'u':
                if (!codepoint(out)) return false;
                break;
            default:
                return false;
        }
    }
}

// The characters a number may hold, read as one double by strtod, which must take them all.
bool JsonParser::number(picojson::value& out) {
    // strtod needs a terminated string, while the input is bounded only by its length, hence the
    // copy.
    std::string digits;
    while (at_ < end_ && ((*at_ >= '0' && *at_ <= '9') || *at_ == '+' || *at_ == '-' || *at_ == '.' ||
                          *at_ == 'e' || *at_ == 'E')) {
        digits.push_back(*at_++);
    }
    if (digits.empty()) return false;
    char* stop = nullptr;
    const double value = std::strtod(digits.c_str(), &stop);
    // Refuses runs that strtod reads only in part, such as "1-2" or "1e".
    if (stop != digits.c_str() + digits.size()) return false;
    // A number like 1e999 comes back as infinity. Setting reason_ makes failure() name the range
    // instead of a syntax error.
    if (!std::isfinite(value)) {
        reason_ = "a number is out of range";
        return false;
    }
    out = picojson::value(value);
    return true;
}

// A reason already set wins. Otherwise the message quotes the text from the cursor up to the end
// of its line, without control characters, and stops growing at 80 bytes. The cursor may already
// stand past the character that failed.
std::string JsonParser::failure(const char* what) const {
    if (!reason_.empty()) return reason_;
    std::string reason = what;
    reason += " near: ";
    for (const char* c = at_; c < end_ && *c != '\n' && reason.size() < 80; ++c) {
        if (static_cast<unsigned char>(*c) >= ' ') reason.push_back(*c);
    }
    return reason;
}

std::string JsonParser::parse(picojson::value& document) {
    std::vector<Open> open;
    for (;;) {
        // One value: a scalar, or the opening of an array or object.
        picojson::value value;
        // Becomes false when a container has been opened and its first element is still to be
        // read.
        bool complete = true;
        skipSpace();
        const int c = peek();
        if (c == '[' || c == '{') {
            // Tested before the push, so 64 containers may be open at once and the 65th opening
            // bracket is refused.
            if (open.size() >= kJsonMaxDepth) {
                return "arrays and objects nest deeper than " + std::to_string(kJsonMaxDepth) + " levels";
            }
            ++at_;
            const bool isObject = c == '{';
            open.push_back({isObject ? picojson::value(picojson::object_type, false)
                                     : picojson::value(picojson::array_type, false),
                            {}});
            // An empty container is complete at once and leaves the stack again. Otherwise an
            // object must give its first key before its value is read, while an array goes
            // straight on to its first element.
            if (expect(isObject ? '}' : ']')) {
                value = std::move(open.back().container);
                open.pop_back();
            } else if (isObject && !key(open.back().key)) {
                return failure("syntax error: a member without a key");
            } else {
                complete = false;
            }
        } else if (c == '"') {
            ++at_;
            std::string text;
            if (!string(text)) return failure("syntax error in a string");
            value = picojson::value(std::move(text));
        } else if (c == 't' || c == 'f' || c == 'n') {
            const char* word = c == 't' ? "true" : c == 'f' ? "false" : "null";
            if (!literal(word)) return failure("syntax error");
            // For null nothing is assigned, because a default-constructed picojson value is
            // already null.
            if (c != 'n') value = picojson::value(c == 't');
        } else if ((c >= '0' && c <= '9') || c == '-') {
            if (!number(value)) return failure("syntax error in a number");
        } else {
            return failure("syntax error: no value");
        }
        if (!complete) continue;

        // Hand the value to the innermost open container; close those that end here.
        for (;;) {
            // With no container left, the value is the whole document. This is the only place that
            // writes document, so a failed parse leaves the caller's value as it was.
            if (open.empty()) {
                document = std::move(value);
                return {};
            }
            Open& parent = open.back();
            const bool isObject = parent.container.is<picojson::object>();
            if (isObject) {
                // A repeated key keeps its last value: {"a":1,"a":2} ends with 2.
                parent.container.get<picojson::object>()[parent.key] = std::move(value);
            } else {
                parent.container.get<picojson::array>().push_back(std::move(value));
            }
            if (expect(',')) {
                if (isObject) {
                    // string() appends to what it is given; without the clear, the second key of
                    // {"a":1,"b":2} would be read as "ab".
                    parent.key.clear();
                    if (!key(parent.key)) return failure("syntax error: a member without a key");
                }
                // The next round must find a value, so a trailing comma in an array fails there;
                // in an object it has already failed for want of a key.
                break;
            }
            if (!expect(isObject ? '}' : ']')) return failure("syntax error: a list not closed");
            // The closed container becomes the value to hand on: in [[1]] the 1 goes into the
            // inner array, that into the outer one, and the outer one becomes the document. The
            // move comes before pop_back, which ends the life of parent.
            value = std::move(parent.container);
            open.pop_back();
        }
    }
}

}  // namespace

std::string parseJson(const char* text, size_t length, picojson::value& document) {
    // A null text is replaced by an empty literal, so the cursor and its end always point into a
    // real array.
    const char* begin = text ? text : "";
    JsonParser parser(begin, text ? length : 0);
    try {
        return parser.parse(document);
    } catch (const std::exception&) {
        return "not enough memory for the document";
    }
}

}  // namespace BattleCore
