#include "fighter/motion/pattern_work.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace MotionLua {
namespace {

constexpr double kScanBytesPerAttempt = 16.0;

// One single-character class of a pattern: [begin, end) of its text ("." "%a" "[...]" or a byte).
struct CharClass {
    std::string_view text;
};

bool classByLetter(unsigned char c, char letter) {
    bool result = false;
    switch (std::tolower(static_cast<unsigned char>(letter))) {
        case 'a': result = std::isalpha(c); break;
        case 'c': result = std::iscntrl(c); break;
        case 'd': result = std::isdigit(c); break;
        case 'g': result = std::isgraph(c); break;
        case 'l': result = std::islower(c); break;
        case 'p': result = std::ispunct(c); break;
        case 's': result = std::isspace(c); break;
        case 'u': result = std::isupper(c); break;
        case 'w': result = std::isalnum(c); break;
        case 'x': result = std::isxdigit(c); break;
        default: return static_cast<unsigned char>(letter) == c;
    }
    return std::isupper(static_cast<unsigned char>(letter)) ? !result : result;
}

// A set "[...]" (text includes both brackets).
bool setMatches(unsigned char c, std::string_view set) {
    size_t i = 1;
    bool negate = false;
    if (i < set.size() && set[i] == '^') {
        negate = true;
        ++i;
    }
    const size_t end = set.size() - 1;
    bool found = false;
    for (; i < end; ++i) {
        if (set[i] == '%' && i + 1 < end) {
            found = found || classByLetter(c, set[++i]);
        } else if (i + 2 < end && set[i + 1] == '-') {
            found = found || (static_cast<unsigned char>(set[i]) <= c && c <= static_cast<unsigned char>(set[i + 2]));
            i += 2;
        } else {
            found = found || static_cast<unsigned char>(set[i]) == c;
        }
    }
    return negate ? !found : found;
}

bool classMatches(unsigned char c, const CharClass& item) {
    const std::string_view t = item.text;
    if (t == ".") return true;
    if (t.size() == 2 && t[0] == '%') return classByLetter(c, t[1]);
    if (t.size() >= 2 && t[0] == '[') return setMatches(c, t);
    return static_cast<unsigned char>(t[0]) == c;
}

// The end of the set that starts at pattern[i] == '['; pattern.size() when it is not closed.
size_t setEnd(std::string_view pattern, size_t i) {
    ++i;
    if (i < pattern.size() && pattern[i] == '^') ++i;
    if (i < pattern.size()) ++i;  // a first ']' is a member of the set
    while (i < pattern.size() && pattern[i] != ']') {
        if (pattern[i] == '%') ++i;
        ++i;
    }
    return std::min(i + 1, pattern.size());
}

// The length of the longest run of subject bytes the class matches.
size_t longestRun(std::string_view subject, const CharClass& item) {
    size_t best = 0;
    size_t run = 0;
    for (const char c : subject) {
        run = classMatches(static_cast<unsigned char>(c), item) ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

// Sum over every start position of (the run the class matches from there, plus one).
double startRunsSum(std::string_view subject, const CharClass& item) {
    double sum = 1.0;  // the start at the end of the subject
    size_t run = 0;
    for (size_t i = subject.size(); i-- > 0;) {
        run = classMatches(static_cast<unsigned char>(subject[i]), item) ? run + 1 : 0;
        sum += static_cast<double>(run) + 1.0;
    }
    return sum;
}

}  // namespace

double patternWorkBound(std::string_view subject, std::string_view pattern, bool anchorAllowed) {
    size_t i = 0;
    const bool anchored = anchorAllowed && !pattern.empty() && pattern[0] == '^';
    if (anchored) i = 1;
    double work = 1.0;
    bool first = true;
    const double starts = static_cast<double>(subject.size()) + 1.0;
    // An item that does not repeat: unanchored, the first one is tried at every start.
    const auto once = [&] {
        if (first && !anchored) work *= starts;
        first = false;
    };
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '(' || c == ')') {
            ++i;
            continue;
        }
        CharClass item;
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next == 'b') {
                // A balanced match does not backtrack but may scan to the end of the subject; a
                // byte of that scan costs a small part of an attempt.
                i += 4;
                once();
                work *= 1.0 + starts / kScanBytesPerAttempt;
                continue;
            }
            if (next == 'f') {  // a frontier: tests one position
                i = i + 2 < pattern.size() && pattern[i + 2] == '[' ? setEnd(pattern, i + 2) : i + 2;
                once();
                continue;
            }
            if (std::isdigit(static_cast<unsigned char>(next))) {  // a back-reference: one comparison
                i += 2;
                once();
                continue;
            }
            item.text = pattern.substr(i, 2);
            i += 2;
        } else if (c == '[') {
            const size_t end = setEnd(pattern, i);
            item.text = pattern.substr(i, end - i);
            i = end;
        } else {
            item.text = pattern.substr(i, 1);
            ++i;
        }
        const char suffix = i < pattern.size() ? pattern[i] : '\0';
        if (suffix == '*' || suffix == '+' || suffix == '-') {
            ++i;
            if (first && !anchored) {
                work *= startRunsSum(subject, item);
            } else {
                work *= static_cast<double>(longestRun(subject, item)) + 1.0;
            }
            first = false;
        } else {
            if (suffix == '?') {
                ++i;
                work *= 2.0;
            }
            once();
        }
    }
    once();  // an empty pattern (or captures alone) is still tried at every start
    return work;
}

}  // namespace MotionLua
