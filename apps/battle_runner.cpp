// The battle runner: plays local battles on the battle engine through its C entry points, as the
// game's battle scene would, from a simulated 60 Hz clock, and prints what the engine reports.
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "apps/battle_runner_host.h"
#include "apps/battle_runner_keys.h"
#include "apps/battle_runner_records.h"
#include "apps/battle_runner_summary.h"
#include "apps/battle_runner_versus.h"
#include "apps/loopback_transport.h"
#include "tools/datatool/cpu_ai_writer.h"

#ifndef BATTLE_DATA_DIR
// Used when the build does not define the macro itself. A relative folder like this one is looked
// up from the directory the runner is started in, and --data replaces it.
#define BATTLE_DATA_DIR "data"
#endif

namespace {

using namespace BattleRunner;

// These three values are the process exit status and also steer run(): a battle series goes on
// while the status is kExitFinished, so any other value a battle returns ends it.
constexpr int kExitFinished = 0;
constexpr int kExitUnfinished = 1;
constexpr int kExitUsage = 2;
constexpr const char* kProgram = "battle_runner";
// A key script is a small text; anything larger is not one.
constexpr uintmax_t kMaxKeyScriptSize = 16u << 20;
// Steps the common battle data may take to load before the runner gives up.
constexpr int64_t kInitialiseStepLimit = 20000;
// Wall time a load (the common data, a battle's characters) may take before the runner gives up:
// unpaced loading steps only yield, so a step count would bound nothing.
constexpr std::chrono::seconds kLoadingTimeLimit{30};
// Wall time a versus battle may take, the peer's included.
constexpr std::chrono::seconds kVersusTimeLimit{120};

// main prints this text through "%s%s", so a percent sign in it needs no doubling. The defaults it
// quotes, such as characters 2 and 3 or 20000 frames, are written out by hand and must be changed
// together with Options.
constexpr const char* kUsage =
    "usage: battle_runner [options]\n"
    "Plays local battles on the battle engine through its C entry points, stepping it at 60 Hz\n"
    "from a simulated clock, and prints every engine event with its frame and each battle's\n"
    "result. Player 1 is side 0 of the engine, player 2 side 1; both are driven by key scripts\n"
    "(no keys without one).\n"
    "\n"
    "options (VALUE may also be given as --option=VALUE):\n"
    "  --data DIR            folder of built packs (default: the build's sample data)\n"
    "  --round-time SECONDS  round time, 0 for no limit (default 99)\n"
    "  --rounds N            battles to play one after the other (default 1); a local battle\n"
    "                        is decided in a single round, so each battle is one round\n"
    "  --p1-keys FILE        key script of player 1\n"
    "  --p2-keys FILE        key script of player 2\n"
    "  --p1-character ID     character of player 1 (default 2, the sample striker)\n"
    "  --p2-character ID     character of player 2 (default 3, the sample shot fighter); the\n"
    "                        data folder needs the character's packs (packfile/<ID>/...)\n"
    "  --p1-hp HP            hit points of player 1 (default 450)\n"
    "  --p2-hp HP            hit points of player 2 (default 450)\n"
    "  --p1-record NAME      the rules player 1's record brings: \"rules\" (default: record type 3\n"
    "                        with a special gauge, record stats, a start buff and a deck of\n"
    "                        attack, debuff and element cards) or \"plain\" (record type 1, no\n"
    "                        gauge, nine uncategorised cards)\n"
    "  --p2-record NAME      the same for player 2\n"
    "  --stage ID            stage id (default 0)\n"
    "  --p2-cpu GROUP:SET    player 2 is played by the engine's CPU with that management group\n"
    "                        and action set of the CPU tables (the sample tables have 1:1, 2:2);\n"
    "                        player 1 is the local player, whose keys always come from the host\n"
    "  --p1-auto, --p2-auto  the runner plays that player itself: it walks in, strikes and\n"
    "                        guards from what the player queries show, with random numbers of\n"
    "                        its own (seeded by --seed), in place of a key script\n"
    "  --cpu-tables FILE     CPU tables built by cpuaitool (default: DIR/cpuai/sample.cpuai)\n"
    "  --skip-intro          start each battle at the round start (engine mode 3)\n"
    "  --frames N            frame limit: battle frames per battle, counted from the scene-ready\n"
    "                        answer (loading excluded), after which the runner stops (default\n"
    "                        20000); the same seed and N stop at the same event\n"
    "  --log FILE            also write every event to FILE, one tab-separated line each\n"
    "  --positions N         print each fighter's position every N battle frames, and the\n"
    "                        positions at the end of every round in the result\n"
    "  --seed N              fix every random seed of the engine (the CPU players' and the\n"
    "                        battle's) from N, 0 to 4294967295, so the same battle plays the\n"
    "                        same way (default: seeds from the system)\n"
    "  --digest              print \"event digest: \" and a 64-bit FNV-1a digest (16 hex digits)\n"
    "                        of every event's frame, name, value and payload, at the end\n"
    "  --quiet               print only the results and the summaries, not each event\n"
    "  --versus host|join    play one side of a versus battle with another runner over TCP on\n"
    "                        127.0.0.1 (--port): the host listens and plays player 1 from\n"
    "                        --p1-keys, the joining side connects and plays player 2 from\n"
    "                        --p2-keys; the peer's keys come over the link. Both print the\n"
    "                        fight-trace and event digests, equal on the two sides\n"
    "  --port N              the versus port, 1 to 65535\n"
    "  --help                this text\n"
    "\n"
    "Loading waits 0.5 ms of wall time per step while events are printed; with --quiet,\n"
    "--digest or --log it does not sleep. A load taking over 30 s stops the run.\n"
    "Exit status: 0 every battle ended, 1 the frame limit (or a load too long) stopped a battle,\n"
    "2 a bad option or file (a pack the engine refused included: it is named, and the run\n"
    "stops at once).\n"
    "Records the engine left out of a pack (a failed checksum, for one) are printed as\n"
    "warnings; the battle goes on without them.\n"
    "\n";

// The sample fighters: the close-range striker and the fighter with shots and an air combo.
constexpr int kSampleStriker = 2;
// Besides being player 2's default, this id decides in run() whether an automatic player gets the
// shot reach or a reach of 0.
constexpr int kSampleShotFighter = 3;

// What the command line asked for, filled by parseOptions and read-only from then on. Settings
// that belong to a battle go straight into setup, which is handed whole to each battle; the rest
// steer the runner itself.
struct Options {
    Options() {
        setup.characterId[0] = kSampleStriker;
        setup.characterId[1] = kSampleShotFighter;
    }

    std::string dataDir = BATTLE_DATA_DIR;
    BattleSetup setup;
    int battles = 1;
    // Index 0 is player 1. An empty path means no script, and run() then passes a null KeyScript
    // pointer for that side.
    std::string keyFiles[2];
    std::string logFile;
    // Empty stands for cpuai/sample.cpuai under the data folder. The path is used just when
    // --p2-cpu is given; otherwise no tables are read.
    std::string cpuTables;
    int64_t frameLimit = 20000;
    // Battle frames between two position lines; 0 prints none.
    int64_t positionInterval = 0;
    // Kept optional because 0 is a seed the user may ask for. When it is empty the host is told
    // so, while the automatic players fall back to seed 1.
    std::optional<uint32_t> seed;
    bool autoPlay[2] = {false, false};
    bool digest = false;
    bool quiet = false;
    bool help = false;
    VersusRole versus = VersusRole::None;
    // 0 means not given: --port accepts 1 to 65535, so parseOptions can test for 0 when --versus
    // needs a port.
    uint16_t port = 0;

    // Loading steps sleep only while the events are shown as they come.
    bool paced() const { return !quiet && !digest && logFile.empty(); }
};

// A usage error: printed as "battle_runner: <text>", exit status 2.
struct UsageError {
    std::string text;
};

// Accepts the text only if from_chars consumes all of it and the value lies in low to high, both
// included. For a port, "80x" fails because the end is not reached, "70000" because it does not
// fit uint16_t, and "0" because it is below 1. Leading spaces and a plus sign are refused too, as
// from_chars does not skip them.
template <class Number>
Number parseNumber(std::string_view option, std::string_view text, Number low, Number high) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low ||
        value > high) {
        throw UsageError{"bad value \"" + std::string(text) + "\" for " + std::string(option) +
                         " (a number from " + std::to_string(low) + " to " + std::to_string(high) + ")"};
    }
    return value;
}

// Plain decimal digits with an optional fraction ("450", "12.5"): numbers are read one way for
// every option, so no hex, exponent, sign, infinity or NaN here either.
bool isPlainDecimal(std::string_view text) {
    // Without a point, substr(0, npos) is the whole text and the fraction counts as "0", so "450"
    // passes. "12." leaves an empty fraction and ".5" an empty whole part, and both fail. "1.2.3"
    // splits at the first point and fails on the second one left in "2.3".
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view("0") : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return digits(whole) && digits(fraction);
}

float parseHp(std::string_view option, std::string_view text) {
    // from_chars for float is not in every standard library this builds with.
    const std::string copy(text);
    // Stays null when the text is not a plain decimal, since strtof is then not called. The test
    // below checks isPlainDecimal first, so the null is not compared in that case.
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so a value left by an
    // earlier call would make a good number look bad.
    errno = 0;
    const float value = isPlainDecimal(copy) ? std::strtof(copy.c_str(), &end) : 0.0f;
    // The range is written as a negated "inside" test so that a value which compares false with
    // everything is refused as well. "0.5" is a plain decimal but ends here, being below 1.
    if (!isPlainDecimal(copy) || errno != 0 || end != copy.c_str() + copy.size() ||
        !(value >= 1.0f && value <= 1.0e6f)) {
        throw UsageError{"bad value \"" + copy + "\" for " + std::string(option) +
                         " (hit points from 1 to 1000000)"};
    }
    return value;
}

// Reads the arguments from left to right, a later option overwriting an earlier one of the same
// name. Checks that involve several options wait until the loop is done, so the order on the
// command line does not matter to them. --help does not end the parsing: a bad option after it is
// still an error.
Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Splits at the first equals sign, so a value may contain more of them: "--log=a=b.tsv"
        // gives the name "--log" and the value "a=b.tsv". The short form "-h" is not split.
        if (arg.starts_with("--")) {
            if (const size_t equals = arg.find('='); equals != std::string_view::npos) {
                name = arg.substr(0, equals);
                inlineValue = arg.substr(equals + 1);
            }
        }
        // Takes the inline value or else steps i on to the next argument, so a branch must call it
        // just once; a second call would swallow another argument. "--data=" and an empty next
        // argument both count as no value.
        auto value = [&]() -> std::string_view {
            std::string_view text;
            if (inlineValue) {
                text = *inlineValue;
            } else if (i + 1 < argc) {
                text = argv[++i];
            }
            if (text.empty()) throw UsageError{std::string(name) + " needs a value"};
            return text;
        };
        // Refuses "--quiet=1" and the like, where an ignored value could mislead the user.
        auto flag = [&]() {
            if (inlineValue) throw UsageError{std::string(name) + " takes no value"};
        };
        if (name == "--help" || name == "-h") {
            flag();
            options.help = true;
        } else if (name == "--data") {
            options.dataDir = value();
        } else if (name == "--round-time") {
            options.setup.roundSeconds = parseNumber<int>(name, value(), 0, 99999);
        } else if (name == "--rounds") {
            options.battles = parseNumber<int>(name, value(), 1, 1000);
        } else if (name == "--p1-keys") {
            options.keyFiles[0] = value();
        } else if (name == "--p2-keys") {
            options.keyFiles[1] = value();
        } else if (name == "--p1-character") {
            options.setup.characterId[0] = parseNumber<int>(name, value(), 0, 99999);
        } else if (name == "--p2-character") {
            options.setup.characterId[1] = parseNumber<int>(name, value(), 0, 99999);
        } else if (name == "--p1-hp") {
            options.setup.hp[0] = parseHp(name, value());
        } else if (name == "--p2-hp") {
            options.setup.hp[1] = parseHp(name, value());
        } else if (name == "--p1-record" || name == "--p2-record") {
            const int side = name == "--p1-record" ? 0 : 1;
            const std::string_view text = value();
            // Empty for a name that namedRules does not know. The side is passed along, so the
            // rules are asked for by name and player together.
            std::optional<PlayerRules> rules = namedRules(text, side);
            if (!rules)
                throw UsageError{"bad value \"" + std::string(text) + "\" for " + std::string(name) +
                                 " (rules or plain)"};
            options.setup.rules[side] = std::move(*rules);
        } else if (name == "--p1-cpu") {
            // Caught by name before the final branch, so the user learns about --p1-auto instead
            // of being told the option is unknown.
            throw UsageError{"--p1-cpu: player 1 is the local player, whose keys always come from the host; "
                             "the engine's CPU plays player 2 only (--p1-auto has the runner play player 1)"};
        } else if (name == "--p1-auto" || name == "--p2-auto") {
            flag();
            options.autoPlay[name == "--p1-auto" ? 0 : 1] = true;
        } else if (name == "--p2-cpu") {
            const std::string_view text = value();
            // "2:1" gives group 2 and action set 1. An empty half, as in "1:", is refused by
            // parseNumber, and so is "1:2:3", whose second half "2:3" is not a number to its end.
            // Groups start at 1, action sets at 0.
            const size_t colon = text.find(':');
            if (colon == std::string_view::npos)
                throw UsageError{"bad value \"" + std::string(text) + "\" for " + std::string(name) + " (GROUP:SET)"};
            options.setup.cpu[1] = true;
            options.setup.cpuGroup[1] = parseNumber<int>(name, text.substr(0, colon), 1, 99999);
            options.setup.cpuActionSet[1] = parseNumber<int>(name, text.substr(colon + 1), 0, 99999);
        } else if (name == "--cpu-tables") {
            options.cpuTables = value();
        } else if (name == "--stage") {
            options.setup.stageId = parseNumber<int>(name, value(), 0, 99999);
        } else if (name == "--skip-intro") {
            flag();
            options.setup.mode = kModeBattleWithoutIntro;
        } else if (name == "--frames") {
            // The upper bound is the key script's own, so the frame limit and script frames share
            // one range.
            options.frameLimit = parseNumber<int64_t>(name, value(), 1, KeyScript::kMaxFrame);
        } else if (name == "--positions") {
            options.positionInterval = parseNumber<int64_t>(name, value(), 1, KeyScript::kMaxFrame);
        } else if (name == "--log") {
            options.logFile = value();
        } else if (name == "--seed") {
            options.seed = parseNumber<uint32_t>(name, value(), 0, UINT32_MAX);
        } else if (name == "--digest") {
            flag();
            options.digest = true;
        } else if (name == "--quiet") {
            flag();
            options.quiet = true;
        } else if (name == "--versus") {
            const std::string_view text = value();
            if (text != "host" && text != "join")
                throw UsageError{"bad value \"" + std::string(text) + "\" for --versus (host or join)"};
            options.versus = text == "host" ? VersusRole::Host : VersusRole::Join;
        } else if (name == "--port") {
            options.port = parseNumber<uint16_t>(name, value(), 1, 65535);
        } else {
            throw UsageError{"unknown option \"" + std::string(arg) + "\" (see --help)"};
        }
    }
    // A versus battle takes its input from two key scripts, one on each machine's side of the
    // link, and runs once. CPU and automatic players and --rounds above 1 are therefore refused
    // here, before a port is opened.
    if (options.versus != VersusRole::None) {
        if (options.port == 0) throw UsageError{"--versus needs --port"};
        if (options.setup.cpu[1] || options.autoPlay[0] || options.autoPlay[1] || options.battles != 1)
            throw UsageError{"--versus plays one battle of two key scripts"};
    }
    // Two sources for one player would leave open which of them drives the fighter, so the
    // combination is an error, not a silent choice between them.
    for (int side = 0; side < 2; ++side) {
        if (!options.autoPlay[side]) continue;
        const std::string player = side == 0 ? "--p1" : "--p2";
        if (!options.keyFiles[side].empty())
            throw UsageError{player + "-auto and " + player + "-keys both drive player " + std::to_string(side + 1) +
                             "; give one"};
        if (options.setup.cpu[side])
            throw UsageError{player + "-auto and " + player + "-cpu both drive player " + std::to_string(side + 1) +
                             "; give one"};
    }
    return options;
}

// 16 MiB, or 16,777,216 bytes, checked before the file is read into memory.
constexpr uintmax_t kMaxCpuTablesSize = 16u << 20;

// Reads and checks a CPU tables file; one that does not hold up is a usage error.
std::vector<uint8_t> readCpuTables(const std::string& path) {
    // The error_code overloads report a failure through this object. The throwing ones would raise
    // filesystem_error, which main does not catch, instead of a message and exit status 2.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) throw UsageError{"cannot read CPU tables \"" + path + "\""};
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxCpuTablesSize) throw UsageError{"CPU tables \"" + path + "\" are too large"};
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    datatool::CpuAiTablesView view;
    // An empty reason means the tables were accepted. The view serves just for this check and goes
    // away on return; handCpuTables builds its own from the same bytes.
    const std::string why = datatool::readCpuAiTables(bytes, view);
    if (!why.empty()) throw UsageError{path + ": " + why};
    return bytes;
}

// The engine copies the records, so the bytes may go afterwards.
void handCpuTables(const std::vector<uint8_t>& bytes) {
    // Expects bytes that readCpuTables has accepted, which is why the reason returned by this
    // second reading is not looked at. run() calls it once the Host exists and before
    // host.initialise().
    datatool::CpuAiTablesView view;
    datatool::readCpuAiTables(bytes, view);
    datatool::handCpuAiTablesTo(view, BattleCoreSetCpuAiTable, BattleCoreSetCpuAiManagementTable,
                                BattleCoreSetCpuAiActionTable, BattleCoreSetCpuAiParameters);
}

// Loads and parses one script, turning each failure into a UsageError that names the file. run()
// does this before the engine is started, so a mistyped path costs no loading time.
KeyScript loadKeyScript(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw UsageError{"cannot read key script \"" + path + "\""};
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxKeyScriptSize) throw UsageError{"key script \"" + path + "\" is too large"};
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that does not open leaves failbit set without eofbit and stops here; its empty text
    // would otherwise go on to the parser as if the script had no content.
    if (!in.good() && !in.eof()) throw UsageError{"cannot read key script \"" + path + "\""};
    // Text has no NUL bytes, so one of them marks a binary file given by mistake, and the user
    // hears that instead of a parse error.
    if (text.find('\0') != std::string::npos) throw UsageError{path + ": not a text file"};
    std::string why;
    std::optional<KeyScript> script = KeyScript::parse(text, why);
    if (!script) throw UsageError{path + ":" + why};
    return *script;
}

const char* playerName(int side) {
    return side == 0 ? "P1" : "P2";
}

// A payload of exactly four bytes is shown as one signed number in the machine's byte order; other
// sizes show just their length. The full bytes go to the log through hexOf.
std::string payloadText(const std::vector<uint8_t>& payload) {
    if (payload.empty()) return "";
    if (payload.size() == sizeof(int32_t)) {
        int32_t value = 0;
        // Copied because the byte buffer cannot be read through an int32_t pointer without
        // breaking the aliasing rules.
        std::memcpy(&value, payload.data(), sizeof value);
        return "  payload " + std::to_string(value);
    }
    return "  payload " + std::to_string(payload.size()) + " bytes";
}

// Two lower-case digits for each byte, high half first, so the bytes 10 and 255 become "0aff". An
// empty payload becomes "-", which keeps its column in the tab-separated log from being blank.
std::string hexOf(const std::vector<uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text.empty() ? "-" : text;
}

// Events with a negative battle frame are shown by engine step under "load" instead. Both prefixes
// are six characters wide and the numbers are padded to six, so the event names line up across the
// two kinds.
std::string clockText(const EventRecord& event) {
    char text[48];
    if (event.frame >= 0) {
        std::snprintf(text, sizeof text, "frame %6" PRId64, event.frame);
    } else {
        std::snprintf(text, sizeof text, "load  %6" PRId64, event.step);
    }
    return text;
}

// A damage event's payload starts with the damage, the attribute-bonus flag and the guarded flag.
std::string damageText(const std::vector<uint8_t>& payload) {
    // The three fields take 12 bytes. A shorter payload falls back to the general text, so nothing
    // is read past its end. The fields 35, 0, 1 print as "damage 35 (guarded)".
    int32_t fields[3] = {};
    if (payload.size() < sizeof fields) return payloadText(payload);
    std::memcpy(fields, payload.data(), sizeof fields);
    std::string text = "  damage " + std::to_string(fields[0]);
    if (fields[2] != 0) text += " (guarded)";
    if (fields[1] != 0) text += " (attribute bonus)";
    return text;
}

void printEvent(const EventRecord& event) {
    const std::string payload = event.name == "evt_damage" ? damageText(event.payload) : payloadText(event.payload);
    std::string line = "  " + clockText(event) + "  " + event.name + "  value " + std::to_string(event.value) + payload;
    // The two extra numbers are left out when both are 0; if either is set, both are shown, so
    // their positions stay clear.
    if (event.a != 0 || event.b != 0)
        line += "  (" + std::to_string(event.a) + ", " + std::to_string(event.b) + ")";
    std::printf("%s\n", line.c_str());
}

std::string roundTimeText(float seconds, int limit) {
    // A limit of 0 is how --round-time asks for no limit. A negative remaining time is given the
    // same text, so no negative seconds are printed.
    if (limit <= 0 || seconds < 0.0f) return "no time limit";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f s of %d s left", static_cast<double>(seconds), limit);
    return text;
}

// The events that end a round, and how the result line names them.
struct RoundEnding {
    const char* event;
    const char* text;
};
// Both battle loops compare each event name with this table and keep the text of the last match. A
// new way to end a round needs an entry here to be named in the result line.
constexpr RoundEnding kRoundEndings[] = {{"gamesys_ko", "knock-out"}, {"gamesys_timeup", "time up"}};

// 0 and 1 are the engine's sides and 2 is a draw; any other value reads as no winner. runBattle
// counts its tally by the same values, so the two must change together.
std::string winnerText(int winner) {
    switch (winner) {
        case 0:
        case 1:
            return std::string(playerName(winner)) + " (side " + std::to_string(winner) + ") wins";
        case 2:
            return "draw";
        default:
            return "no winner";
    }
}

// Where an unfinished battle stood.
std::string progressText(const Host& host, int roundSeconds) {
    // Before the scene is ready there is no battle frame or round to speak of, so the state is not
    // read. Later on, roundNumber counts from 0 and is printed plus one.
    if (!host.sceneReady()) return "still loading its characters (the engine never asked for the scene)";
    const GameState& state = host.state();
    char text[160];
    std::snprintf(text, sizeof text, "at battle frame %" PRId64 ", round %d, %s, fight %s", host.frame(),
                  state.roundNumber + 1, roundTimeText(state.roundTime, roundSeconds).c_str(),
                  state.active ? "running" : "not running");
    return text;
}

std::string positionText(const FighterPosition& position) {
    if (!position.known) return "(unknown)";
    char text[96];
    std::snprintf(text, sizeof text, "(%.3f, %.3f, %.3f)", static_cast<double>(position.x),
                  static_cast<double>(position.y), static_cast<double>(position.z));
    return text;
}

// The parameter is a reference to an array of exactly two, so the compiler rejects any other size;
// a plain pointer would lose that check.
std::string positionsText(const FighterPosition (&positions)[2]) {
    return std::string(playerName(0)) + " " + positionText(positions[0]) + ", " + playerName(1) + " " +
           positionText(positions[1]);
}

// Fighter positions every few battle frames and where each round left them.
class PositionTracker {
public:
    // The round is kept counting from 0 as the engine gives it; the printing code adds one.
    struct RoundEnd {
        int round = 0;
        FighterPosition positions[2];
    };

    explicit PositionTracker(int64_t interval) : interval_(interval) {}

    // With the interval at 0, observe() and finish() do nothing and rounds() stays empty, so the
    // result gets no position lines either.
    bool enabled() const { return interval_ > 0; }

    // After every engine step.
    void observe(const Host& host) {
        if (!enabled() || !host.sceneReady()) return;
        const GameState& state = host.state();
        const int64_t frame = host.frame();
        // Several engine steps can show the same battle frame, so the comparison with lastFrame_
        // prevents a repeated line. With an interval of 60, lines come at frames 0, 60, 120 and so
        // on, provided observe() sees those frames.
        if (frame >= 0 && frame != lastFrame_ && frame % interval_ == 0) {
            const FighterPosition positions[2] = {FighterPosition::read(0), FighterPosition::read(1)};
            std::printf("  frame %6" PRId64 "  positions  %s\n", frame, positionsText(positions).c_str());
        }
        lastFrame_ = frame;
        // A round ends when its fight stops running.
        if (wasActive_ && !state.active) recordRoundEnd(state.roundNumber);
        // Updated after the test above, which needs the value from the step before to notice the
        // change from running to stopped.
        wasActive_ = state.active != 0;
        // Remembered because finish() is not given the host and still has to know which round was
        // in progress.
        round_ = state.roundNumber;
    }

    // At the end of the battle: the round still running counts as ended here.
    void finish() {
        if (!enabled()) return;
        // Makes sure an enabled tracker ends with at least one entry: a fight cut off by the frame
        // limit is recorded where it stands, and so is a battle in which no round end was seen.
        // Positions that cannot be read then print as unknown.
        if (wasActive_ || rounds_.empty()) recordRoundEnd(round_);
        wasActive_ = false;
    }

    const std::vector<RoundEnd>& rounds() const { return rounds_; }

private:
    // Once per round: the battle counts as active again after the win pose.
    void recordRoundEnd(int round) {
        // Compares with the last entry alone, which is enough while round numbers do not go back.
        // The first reading of a round is the one that stays.
        if (!rounds_.empty() && rounds_.back().round == round) return;
        RoundEnd end;
        end.round = round;
        // Reads the fighters as they are now, so this has to be called on the step that ends the
        // round; a later call would show where they moved afterwards.
        end.positions[0] = FighterPosition::read(0);
        end.positions[1] = FighterPosition::read(1);
        rounds_.push_back(end);
    }

    int64_t interval_;
    // No battle frame is negative one, so frame 0 counts as new and gets its position line.
    int64_t lastFrame_ = -1;
    bool wasActive_ = false;
    int round_ = 0;
    std::vector<RoundEnd> rounds_;
};

// A type code as its characters, highest byte first ("ATH").
std::string typeCodeText(int code) {
    std::string text;
    // Takes the bytes from the highest down and stops at the first zero: 0x41544800 gives 0x41,
    // 0x54, 0x48 and then 0, which reads "ATH". The cast to unsigned makes the shift well behaved
    // for codes whose top bit is set, and unprintable bytes become '?'.
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto c = static_cast<unsigned char>((static_cast<uint32_t>(code) >> shift) & 0xFF);
        if (c == 0) break;
        text += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    }
    return text;
}

// Record names come from the pack's bytes: control characters are shown as '?', so a damaged pack
// cannot write terminal controls into the output.
std::string printable(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        // Where char is signed, bytes from 0x80 up would be negative and compare below 0x20. As
        // unsigned they pass unchanged, so names in UTF-8 stay readable.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = '?';
    }
    return out;
}

// Prints the records the engine left out; a refused pack is said once, as the reason the run stops.
void printResourceNotes(Host& host) {
    for (const ResourceNote& note : host.takeResourceNotes()) {
        if (note.packRefused()) continue;
        // This kind of note names a pack, a record and a type code; for the others the reason
        // alone is printed.
        if (note.kind == BATTLECORE_RESOURCE_RECORD_SKIPPED) {
            std::printf("  warning: pack \"%s\": record \"%s\" (%s) skipped: %s\n",
                        printable(note.path).c_str(), printable(note.record).c_str(),
                        typeCodeText(note.typeCode).c_str(), note.reason.c_str());
        } else {
            std::printf("  warning: %s\n", note.reason.c_str());
        }
    }
    BattleCoreScriptDiagnostic stop;
    while (host.engine().ScriptPollDiagnostic(&stop)) {
        // Tested first because this entry tells that reports were lost and is printed without the
        // player, script and handler fields used below.
        if (stop.kind == BATTLECORE_SCRIPT_DROPPED) {
            std::printf("  warning: more motion-script handlers stopped than could be told\n");
            continue;
        }
        std::printf("  warning: player %d: motion script \"%s\" handler \"%s\" stopped at battle frame %d: "
                    "one call ran past its budget of %lld instructions\n",
                    stop.player + 1, printable(stop.script).c_str(), printable(stop.handler).c_str(), stop.frame,
                    stop.budget);
    }
}

// A refused pack ends the run with exit status 2, naming the pack and why.
int reportRefusedPack(Host& host) {
    // Needs a refused pack to exist, as the pointer is dereferenced without a test; the callers
    // check host.refusedPack() first.
    const ResourceNote& note = *host.refusedPack();
    std::string why = note.reason;
    // Adds what the data folder can explain: no such file, or a file of 0 bytes. For a file with
    // content the engine's reason stands alone.
    if (const std::optional<size_t> size = host.packFileSize(note.path)) {
        if (*size == 0) why += "; the file in the data folder is empty";
    } else {
        why += "; the data folder has no such pack";
    }
    // stdout may still hold buffered lines while stderr is written at once. Flushing first keeps
    // the refusal after the events that led to it when both go to the same terminal or file.
    std::fflush(stdout);
    std::fprintf(stderr, "%s: pack \"%s\" refused: %s\n", kProgram, printable(note.path).c_str(),
                 why.c_str());
    return kExitUsage;
}

// Totals over all battles of a run, shared by reference with runBattle. played counts battles
// started, so it includes unfinished ones, and a battle that ends without a winner or a draw
// raises played alone.
struct Tally {
    int played = 0;
    int wins[2] = {0, 0};
    int draws = 0;
    int unfinished = 0;
};

// The battle's exit status: kExitFinished, kExitUnfinished, or kExitUsage for a refused pack.
int runBattle(Host& host, const Options& options, int index, const KeyScript* keys[2], std::FILE* log,
              EventDigest& digest, Tally& tally) {
    const BattleSetup& setup = options.setup;
    // The string built for the round time is a temporary, but it lives until the end of the full
    // printf call, so the pointer from c_str() stays valid while it is printed.
    std::printf("battle %d of %d: %s character %d (%.0f HP) vs %s character %d (%.0f HP), stage %d, %s, %s\n",
                index, options.battles, playerName(0), setup.characterId[0], static_cast<double>(setup.hp[0]),
                playerName(1), setup.characterId[1], static_cast<double>(setup.hp[1]), setup.stageId,
                setup.roundSeconds > 0 ? ("round time " + std::to_string(setup.roundSeconds) + " s").c_str()
                                       : "no time limit",
                setup.mode == kModeBattleWithoutIntro ? "without intro" : "with intro");
    BattleSummary summary;
    // How the last round ended: a local time-up goes to the remote side whatever the hit points,
    // so the result line says which it was.
    const char* ending = nullptr;
    // Installed before startBattle so that events raised while the battle starts are seen too.
    // --quiet turns off the printing alone: the summary, digest and log still receive each event.
    // The lambda holds references to locals of this function.
    host.eventSink = [&](const EventRecord& event) {
        summary.observe(event);
        for (const RoundEnding& end : kRoundEndings)
            if (event.name == end.event) ending = end.text;
        if (!options.quiet) printEvent(event);
        // The digest belongs to run() and is not reset between battles, so with --rounds it covers
        // the events of the whole series in order.
        digest.add(event);
        if (log) {
            // The columns must match the header line written in run(). The payload is written in
            // full as hex, unlike the short form on the screen.
            std::fprintf(log, "%d\t%" PRId64 "\t%" PRId64 "\t%s\t%d\t%s\t%d\t%d\n", index, event.step,
                         event.frame, event.name.c_str(), event.value, hexOf(event.payload).c_str(), event.a,
                         event.b);
        }
    };
    ++tally.played;
    host.startBattle(setup, keys[0], keys[1]);
    PositionTracker positions(options.positionInterval);
    const auto loadStart = std::chrono::steady_clock::now();
    bool loadTooLong = false;
    // Leaves for one of four reasons: the battle finished, a pack was refused, the frame limit was
    // reached or loading took too long. The code after the loop tells them apart in a fixed order,
    // with the frame limit as what remains.
    while (!host.finished() && !host.refusedPack()) {
        // Only battle frames count towards the limit: loading takes a wall-clock dependent
        // number of steps, and the limit must stop at the same event on every run.
        if (host.sceneReady()) {
            // frame() counts from 0, so frame() + 1 is the number of battle frames done. With
            // --frames 100 the loop stops when frame() is 99, before another step is made.
            if (host.frame() + 1 >= options.frameLimit) break;
        } else if (std::chrono::steady_clock::now() - loadStart > kLoadingTimeLimit) {
            loadTooLong = true;
            break;
        }
        host.advance(true);
        printResourceNotes(host);
        positions.observe(host);
        if (host.sceneReady()) {
            // Polled with or without --quiet, so the summary goes through the same calls either
            // way; just the output depends on the option. fputs is used because the text is not a
            // format string.
            const std::string& buffs = summary.poll(host.frame());
            if (!options.quiet) std::fputs(buffs.c_str(), stdout);
        }
    }
    summary.takeStatistics();
    positions.finish();
    // The host outlives this call, and the sink refers to summary, ending and other locals here.
    // Left in place, it would touch dead objects at the next event.
    host.eventSink = nullptr;
    for (const std::string& path : host.missingPacks()) {
        std::printf("  warning: the data folder has no pack \"%s\"\n", path.c_str());
    }
    // Looked at before the other outcomes because it needs its own exit status, and because a
    // battle whose pack was refused has no result worth printing.
    if (host.refusedPack()) {
        ++tally.unfinished;
        if (log)
            std::fprintf(log, "# battle %d stopped: pack \"%s\" refused\n", index,
                         host.refusedPack()->path.c_str());
        return reportRefusedPack(host);
    }

    const GameState& state = host.state();
    if (loadTooLong) {
        ++tally.unfinished;
        std::printf("stopped: battle %d had not loaded its characters within %lld s (%" PRId64
                    " engine steps)\n",
                    index, static_cast<long long>(kLoadingTimeLimit.count()), host.step());
        // Lines about a battle as a whole start with "# ", while event lines start with the battle
        // number, so a reader of the log can tell them apart.
        if (log) std::fprintf(log, "# battle %d stopped: loading took too long\n", index);
        return kExitUnfinished;
    }
    // With a refused pack and a slow load already handled, an unfinished battle here means the
    // frame limit was reached. Where the fight stood is printed, with the round positions if
    // --positions is on.
    if (!host.finished()) {
        ++tally.unfinished;
        std::printf("stopped at the frame limit: battle %d had not ended after %" PRId64
                    " battle frames (%" PRId64 " engine steps), %s\n",
                    index, host.frame() + 1, host.step(), progressText(host, setup.roundSeconds).c_str());
        for (const PositionTracker::RoundEnd& end : positions.rounds()) {
            std::printf("  positions at the end of round %d: %s\n", end.round + 1,
                        positionsText(end.positions).c_str());
        }
        if (log)
            std::fprintf(log, "# battle %d stopped at the frame limit (%" PRId64 " battle frames)\n", index,
                         host.frame() + 1);
        return kExitUnfinished;
    }
    if (state.winner == 0 || state.winner == 1) {
        ++tally.wins[state.winner];
    } else if (state.winner == 2) {
        ++tally.draws;
    }
    // The cast makes this a floating-point division. At 60 steps a second, a last frame() of 89
    // means 90 frames and 1.5 seconds.
    const double battleSeconds = static_cast<double>(host.frame() + 1) / kStepsPerSecond;
    // Gives for example "P1 (side 0) wins by knock-out"; the last part is missing when no event
    // from kRoundEndings was seen. The same text goes to the screen and to the log.
    const std::string verdict = winnerText(state.winner) + (ending ? std::string(" by ") + ending : "");
    std::printf("result of battle %d: %s in round %d; %s; %s %.0f HP, %s %.0f HP; rounds won %d-%d\n", index,
                verdict.c_str(), state.roundNumber + 1,
                roundTimeText(state.roundTime, setup.roundSeconds).c_str(), playerName(0),
                static_cast<double>(state.hp[0]), playerName(1), static_cast<double>(state.hp[1]),
                state.roundsWon[0], state.roundsWon[1]);
    std::printf("  finished after %" PRId64 " engine steps (%" PRId64
                " battle frames, %.1f s of battle time)\n",
                host.step(), host.frame() + 1, battleSeconds);
    for (const PositionTracker::RoundEnd& end : positions.rounds()) {
        std::printf("  positions at the end of round %d: %s\n", end.round + 1,
                    positionsText(end.positions).c_str());
    }
    std::printf("summary of battle %d:\n%s", index, summary.table().c_str());
    if (log) {
        std::fprintf(log, "# battle %d: %s, round %d\n", index, verdict.c_str(), state.roundNumber + 1);
    }
    return kExitFinished;
}

// One side of a versus battle over the loopback address.
int runVersusBattle(Host& host, const Options& options, const KeyScript* keys[2], EventDigest& digest) {
    // Differs from runBattle in that VersusSide does the stepping and keeps its own digests; this
    // function opens the link, bounds the run and prints the result. It adds nothing to the tally.
    std::string why;
    std::unique_ptr<LoopbackTransport> link = LoopbackTransport::open(options.versus == VersusRole::Host, options.port, why);
    // A port that is taken or a peer that cannot be reached ends the run as a usage error with
    // status 2. The exception passes through run(), where the Host is destroyed on the way out.
    if (!link) throw UsageError{"versus link on port " + std::to_string(options.port) + ": " + why};
    VersusSide side(host, options.versus);
    const int own = side.ownPlayer();
    std::printf("versus %s on 127.0.0.1:%u: %s plays character %d\n", own == 1 ? "join" : "host",
                options.port, playerName(own), options.setup.characterId[own]);
    // The loop below may wait for the peer, so the line is pushed out now; otherwise it could sit
    // in the buffer when stdout is a pipe or file.
    std::fflush(stdout);
    const char* ending = nullptr;
    // This sink just prints and remembers how the round ended. It does not touch the digest, which
    // is taken whole from the side after the loop.
    side.start(options.setup, link->transport(), keys[own], [&](const EventRecord& event) {
        for (const RoundEnding& end : kRoundEndings)
            if (event.name == end.event) ending = end.text;
        if (!options.quiet) printEvent(event);
    });
    const auto start = std::chrono::steady_clock::now();
    bool timedOut = false;
    while (!side.over()) {
        // Two bounds, because frames may stand still while the peer is silent: the wall clock ends
        // such a wait, and the frame limit ends a battle that does advance.
        if (std::chrono::steady_clock::now() - start > kVersusTimeLimit || host.frame() + 1 >= options.frameLimit) {
            timedOut = true;
            break;
        }
        // Read before the step, so the pause below depends on how things stood when the step
        // began.
        const bool stalled = side.stalled();
        side.step();
        printResourceNotes(host);
        // The peer's keys are on their way: give it the processor instead of spinning.
        if (stalled) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    side.finish();
    // Replaces the digest passed in instead of adding to it, so --digest prints the versus side's
    // own event digest at the end.
    digest = side.events();
    if (host.refusedPack()) return reportRefusedPack(host);
    // The match end's reading: by the time the side is over the battle is torn down.
    const VersusLink::MatchResult& result = side.result();
    // The text for a closed link is the starting value and is overwritten just when the link
    // stayed open. A result cut short by the link is therefore not reported as a win.
    std::string verdict = "the link closed early (status 99)";
    if (!side.linkClosed()) {
        verdict = result.known ? winnerText(result.winner) : "no result";
        if (result.known && ending) verdict += std::string(" by ") + ending;
    }
    std::printf("versus result: %s; %s, rounds won %d-%d, %" PRId64 " fighting frames stepped\n",
                timedOut ? "stopped before the battle ended" : "the battle ended", verdict.c_str(),
                result.roundsWon[0], result.roundsWon[1], side.trace().frames());
    std::printf("fight trace digest: %s\n", side.trace().text().c_str());
    // A closed link counts as unfinished even if the loop ended by itself, so a calling script
    // sees status 1 and not 0.
    return timedOut || side.linkClosed() ? kExitUnfinished : kExitFinished;
}

// Checks the data folder, scripts, tables and log file first, starts the engine after that, and
// prints the totals once the engine is gone. Input errors found in the first part leave as
// UsageError before a Host exists.
int run(const Options& options) {
    DataFolder data(options.dataDir);
    if (!data.isUsable()) throw UsageError{"no data folder \"" + options.dataDir + "\""};
    // The scripts live here and keys points into them, so this array must last as long as the
    // battles do. A side without a script keeps its null pointer.
    std::optional<KeyScript> scripts[2];
    const KeyScript* keys[2] = {nullptr, nullptr};
    for (int side = 0; side < 2; ++side) {
        if (options.keyFiles[side].empty()) continue;
        scripts[side] = loadKeyScript(options.keyFiles[side]);
        keys[side] = &*scripts[side];
    }
    const bool cpu = options.setup.cpu[1];
    // Read before the Host is created, so a bad table file is reported without waiting for the
    // engine. Without a CPU player the vector stays empty and is not used.
    const std::vector<uint8_t> cpuTables =
        cpu ? readCpuTables(options.cpuTables.empty() ? options.dataDir + "/cpuai/sample.cpuai" : options.cpuTables)
            : std::vector<uint8_t>{};
    std::FILE* log = nullptr;
    if (!options.logFile.empty()) {
        // Mode "w" empties an existing file, so a log holds one run.
        log = std::fopen(options.logFile.c_str(), "w");
        if (!log)
            throw UsageError{"cannot write the event log \"" + options.logFile +
                             "\": " + std::strerror(errno)};
        std::fprintf(log, "battle\tstep\tframe\tevent\tvalue\tpayload\ta\tb\n");
    }

    std::printf("battle runner: data from %s, frame limit %" PRId64 " battle frames per battle\n",
                options.dataDir.c_str(), options.frameLimit);
    std::fflush(stdout);
    int status = kExitFinished;
    Tally tally;
    EventDigest digest;
    {
        // The block ends the Host's life before the summary and digest are printed and the log is
        // closed, while the data folder and scripts it was given still exist.
        Host host(data, options.seed);
        if (cpu) handCpuTables(cpuTables);
        // Each side's own numbers, so the two never play alike.
        const uint32_t autoSeed = options.seed.value_or(1u);
        std::optional<BattleAutoPlayer> autoPlayers[2];
        for (int side = 0; side < 2; ++side) {
            if (!options.autoPlay[side]) continue;
            const bool shots = options.setup.characterId[side] == kSampleShotFighter;
            // Unsigned arithmetic that wraps at 32 bits. The side is added last, so the two
            // players of a run get different seeds: with --seed 0 they are 1 and 2, and with
            // --seed 1 they are 2654435762 and 2654435763.
            autoPlayers[side].emplace(side, autoSeed * 2654435761u + static_cast<uint32_t>(side) + 1u,
                                      shots ? BattleAutoPlayer::kShotReach : 0.0f,
                                      BattleAutoPlayerQueries::Of(host.engine()));
            host.setAutoPlayer(side, &*autoPlayers[side]);
        }
        host.setPaced(options.paced());
        // Unpaced steps are quick: only the wall time bounds them.
        const int64_t initialiseSteps = options.paced() ? kInitialiseStepLimit : INT64_MAX;
        const bool ready = host.initialise(initialiseSteps, kLoadingTimeLimit);
        printResourceNotes(host);
        for (const std::string& path : host.missingPacks()) {
            std::printf("  warning: the data folder has no pack \"%s\"\n", path.c_str());
        }
        // Tested before the ready flag: a refused pack can also be why loading did not complete,
        // and its message and status 2 say more than the general one.
        if (host.refusedPack()) {
            status = reportRefusedPack(host);
        } else if (!ready) {
            std::printf("the common battle data did not load within %lld s%s\n",
                        static_cast<long long>(kLoadingTimeLimit.count()),
                        options.paced() ? (" or " + std::to_string(kInitialiseStepLimit) + " steps").c_str() : "");
            status = kExitUnfinished;
        }
        if (status == kExitFinished && options.versus != VersusRole::None) {
            status = runVersusBattle(host, options, keys, digest);
            std::fflush(stdout);
        }
        // The versus test keeps local battles from following a versus one. The status test stops
        // the series at the first battle that does not finish, so later battles are not started.
        for (int index = 1; options.versus == VersusRole::None && status == kExitFinished && index <= options.battles;
             ++index) {
            status = runBattle(host, options, index, keys, log, digest, tally);
            // Each battle's output is pushed out when it ends, so a long series can be followed
            // through a pipe.
            std::fflush(stdout);
        }
    }
    if (options.battles > 1) {
        // played is lower than the number asked for when the series stopped early, which is why
        // both are printed.
        std::printf("summary: %d of %d battles played, %s won %d, %s won %d, %d draws, %d unfinished\n",
                    tally.played, options.battles, playerName(0), tally.wins[0], playerName(1), tally.wins[1],
                    tally.draws, tally.unfinished);
    }
    if (options.digest) std::printf("event digest: %s\n", digest.text().c_str());
    if (log) {
        // ferror has to be read before fclose, after which the stream is gone. Both checks are
        // needed: ferror remembers earlier failed writes, while fclose writes out the rest of the
        // buffer and can fail itself. Either failure replaces the battles' status with 2.
        const bool written = std::ferror(log) == 0;
        if (std::fclose(log) != 0 || !written) {
            std::fprintf(stderr, "%s: writing the event log \"%s\" failed\n", kProgram,
                         options.logFile.c_str());
            return kExitUsage;
        }
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Catching here also makes sure that locals of run(), the Host among them, are destroyed when
    // a UsageError is thrown after the engine has started.
    try {
        const Options options = parseOptions(argc, argv);
        // Reached once the whole command line has been accepted. No data folder is needed for the
        // help, as run() is not called.
        if (options.help) {
            std::printf("%s%s", kUsage, kKeyScriptHelp);
            return kExitFinished;
        }
        return run(options);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "%s: %s\n", kProgram, error.text.c_str());
        return kExitUsage;
    }
}
