/*
 * Turns the words of the command line into a HeadlessOptions in one pass from left to right. The
 * parsers for numbers, times and scene names report bad text by an empty optional or false, and
 * Parse turns that into a std::invalid_argument naming the option. An option given twice keeps its
 * last value, and one not given keeps the default from the struct.
 */
#include "game/boot/headless/headless_options.h"

#include <charconv>
#include <string_view>

namespace {

// The whole text has to be the number: for "12x" from_chars stops at the x, so end falls short and
// the result is none. Leading blanks and a '+' are refused too, as is a '-' when T is unsigned. A
// number too large for T comes back as an error, not as a wrapped value.
template <class T>
std::optional<T> Integer(std::string_view text, T low, T high) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low ||
        value > high)
        return std::nullopt;
    return value;
}

}  // namespace

// Works by fixed positions, so each field needs its leading zeros. "2024-02-30T10:00:00Z" loses
// its Z, has the 19 characters and passes each field's range, but is refused by date.ok() because
// February has no 30th.
std::optional<std::chrono::system_clock::time_point> HeadlessOptions::ParseTime(const std::string& text) {
    std::string_view rest = text;
    if (!rest.empty() && rest.back() == 'Z') rest.remove_suffix(1);
    // YYYY-MM-DDTHH:MM:SS
    if (rest.size() != 19 || rest[4] != '-' || rest[7] != '-' || rest[10] != 'T' || rest[13] != ':' ||
        rest[16] != ':')
        return std::nullopt;
    const auto year = Integer<int>(rest.substr(0, 4), 1970, 9999);
    const auto month = Integer<unsigned>(rest.substr(5, 2), 1, 12);
    const auto day = Integer<unsigned>(rest.substr(8, 2), 1, 31);
    const auto hour = Integer<int>(rest.substr(11, 2), 0, 23);
    const auto minute = Integer<int>(rest.substr(14, 2), 0, 59);
    const auto second = Integer<int>(rest.substr(17, 2), 0, 59);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(*month),
                                           std::chrono::day(*day)};
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days(date) + std::chrono::hours(*hour) + std::chrono::minutes(*minute) +
           std::chrono::seconds(*second);
}

// Plain ASCII ranges keep the answer independent of the locale. Dots and slashes fail, so
// "../Start" is refused; a name of exactly kMaxSceneName characters passes.
bool HeadlessOptions::IsSceneName(std::string_view name) {
    if (name.empty() || name.size() > kMaxSceneName) return false;
    for (const char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9') && c != '-' && c != '_') return false;
    }
    return true;
}

HeadlessOptions HeadlessOptions::Parse(int argc, const char* const* argv) {
    HeadlessOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Advances the loop's own index, so the loop goes on after the value. The next word is
        // taken whatever it looks like, which lets "--start-mode -5" through; arg still holds the
        // option for the message.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " needs a value");
            return argv[++i];
        };
        if (arg == "--data") {
            options.data = value();
            if (options.data.empty()) throw std::invalid_argument("--data needs a directory");
        } else if (arg == "--fresh") {
            options.fresh = true;
        } else if (arg == "--script") {
            options.script = value();
        } else if (arg == "--no-auto") {
            options.noAuto = true;
        } else if (arg == "--offline") {
            options.offline = true;
        } else if (arg == "--developer") {
            options.developer = true;
        } else if (arg == "--development-build") {
            options.developmentBuild = true;
        } else if (arg == "--scene") {
            options.scene = value();
            // An empty name fails here too, so an empty scene afterwards means that the option was
            // not given.
            if (!IsSceneName(options.scene))
                throw std::invalid_argument("--scene: \"" + options.scene.substr(0, kMaxSceneName) +
                                            "\" is not a scene name (letters, digits, - and _)");
        } else if (arg == "--start-mode") {
            const std::string text = value();
            options.startMode = Integer<int>(text, -1000, 1000);
            if (!options.startMode)
                throw std::invalid_argument("--start-mode: \"" + text + "\" is not a mode");
        } else if (arg == "--start-time") {
            const std::string text = value();
            options.startTime = ParseTime(text);
            if (!options.startTime)
                throw std::invalid_argument("--start-time: \"" + text + "\" is not YYYY-MM-DDTHH:MM:SS[Z]");
        } else if (arg == "--frames") {
            const std::string text = value();
            const auto frames = Integer<std::int64_t>(text, 1, kMaxFrames);
            if (!frames) throw std::invalid_argument("--frames: \"" + text + "\" is not a frame count");
            options.frames = *frames;
        } else if (arg == "--seed") {
            const std::string text = value();
            // Zero is accepted, as it has a meaning of its own; "-1" is refused because the type
            // is unsigned.
            const auto seed = Integer<std::uint32_t>(text, 0, UINT32_MAX);
            if (!seed) throw std::invalid_argument("--seed: \"" + text + "\" is not a seed");
            options.seed = *seed;
        } else if (arg == "--log") {
            options.log = value();
        } else if (arg == "--capture") {
            options.capture = value();
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else {
            throw std::invalid_argument("unknown option \"" + std::string(arg.substr(0, 80)) + "\"");
        }
    }
    return options;
}
