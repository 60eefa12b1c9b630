// The local backend's player file under real processes: one kind of write in a loop (printing each
// answered one), the player's state, and the tests that kill such runs, run two at once on one file,
// and damage copies of a file a real start-up wrote.
//
//   backend_probe setup DIR                       the player, soft currency, a fighter, a 50-use item
//   backend_probe run KIND DIR [--count N] [--from N] [--no-lock] [--hook-at N]
//       KIND: purchase | delivery | grant | battle | consume. --no-lock skips the directory lock, as an
//       outside reader or a backup would; --hook-at stops inside the Nth write's transaction.
//   backend_probe state DIR                       "name value" lines
//   backend_probe reject DIR PLAYER               the player's account status becomes "rejected"
//   backend_probe kills DIR [--trials N]          SIGKILLs each kind's run at random and at the hook
//   backend_probe pairs DIR [--trials N] [--count N]   two runs on one file without the lock
//   backend_probe corrupt FILE DIR [--cases N] [--seed N]   damaged copies of FILE, opened and called
//
// The tests print their counts and exit 0 when nothing was lost, half applied or failed unnamed.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend/cloudscript/account_status_functions.h"
#include "platform/backend/local_backend.h"
#include "platform/backend/title_contract.h"
#include "platform/core/data_directory_lock.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::backend;
namespace contract = title_contract;

// The custom id that setup, run and state log in with, which is how separate processes on one
// directory reach the same account.
constexpr const char* kPlayer = "probe";
constexpr const char* kPotion = "potion_health";
constexpr const char* kChest = "chest_wood";
// Grants, deliveries and consumption each use an item id of their own, so PrintState can count one
// kind's effect by item id. Potions come from both purchases and battles, which is why Kills gives
// each kind its own directory.
constexpr const char* kGranted = "card.jab";
constexpr const char* kDelivered = "eq.gloves";
constexpr const char* kSpent = "unlock.sora";
constexpr int kPotionPrice = 40;
// Enough for 1,000,000 / 40 = 25,000 purchases. The default pairs run makes 600 on one account, so
// it does not run out of currency.
constexpr int kStartSoft = 1'000'000;
constexpr int kSpentUses = 50;

// ---- the worker ----

struct Worker {
    explicit Worker(const fs::path& dir) : backend(Options(dir)) {
        // The delivery run sends the plain text "receipt", so the validator has to accept whatever
        // it is given. It is set before any call is sent.
        backend.SetReceiptValidator(
            [](const std::string&, const std::string&, const std::string&) { return true; });
        login();
    }
    // Static so that Reject can open the same file without building a Worker, whose constructor
    // logs in as the probe player.
    static LocalBackendOptions Options(const fs::path& dir) {
        LocalBackendOptions options;
        options.databaseFile = LocalBackend::DatabaseFileIn(dir);
        options.titleDataDirectory = BACKEND_WORLD_DIR;
        return options;
    }
    // Runs a call to its answer: the error's text, none on success.
    template <class Call>
    std::optional<std::string> call(Call&& send) {
        // The callbacks refer to these locals, so the answer has to arrive while this function is
        // still running. Pump is what delivers it; a call still silent afterwards is reported as
        // "no answer" rather than taken for a success.
        std::optional<std::string> error;
        bool answered = false;
        send([&] { answered = true; },
             [&](const BackendError& e) {
                 answered = true;
                 // An error without a message still needs text, since callers print it: code 500
                 // becomes "http 500".
                 error = e.ErrorMessage.empty() ? std::string("http ") + std::to_string(e.HttpCode)
                                                : e.ErrorMessage;
             });
        backend.Pump(INT_MAX);
        if (!answered) error = "no answer";
        return error;
    }
    void login() {
        const auto error = call([&](auto done, auto failed) {
            backend.LoginWithCustomId(
                {"T", kPlayer, true, false}, [done](const LoginResult&) { done(); }, failed);
        });
        if (error) throw std::runtime_error("login failed: " + *error);
    }
    std::optional<std::string> script(const char* function, const nlohmann::ordered_json& parameter,
                                      std::string* result = nullptr) {
        // A script call can fail in two places: the request itself, or the function inside a
        // request that was answered. The request's error wins, and the function's error is
        // returned only when the request succeeded.
        std::optional<std::string> scriptError;
        ExecuteCloudScriptRequest request;
        request.FunctionName = function;
        request.FunctionParameter = parameter.dump();
        auto error = call([&](auto done, auto failed) {
            backend.ExecuteCloudScript(
                request,
                [&, done](const ExecuteCloudScriptResult& r) {
                    if (r.Error) scriptError = r.Error->Error + ": " + r.Error->Message;
                    if (result && r.FunctionResult) *result = *r.FunctionResult;
                    done();
                },
                failed);
        });
        return error ? error : scriptError;
    }
    std::vector<ItemInstance> items() { return backend.Database().items(backend.PlayerId()); }
    // Returns a copy, so its RemainingUses does not follow later writes.
    std::optional<ItemInstance> first(const std::string& itemId) {
        for (const ItemInstance& item : items())
            if (item.ItemId == itemId) return item;
        return std::nullopt;
    }

    LocalBackend backend;
};

void Line(const std::string& text) {
    std::fputs((text + "\n").c_str(), stdout);
    // The tests read this through a pipe, where stdout is buffered in blocks. Without the flush a
    // SIGKILL would throw away answers already printed, and Kills would count too few.
    std::fflush(stdout);
}

int Setup(const fs::path& dir) {
    fs::create_directories(dir);
    // Declared before the Worker so that it is taken before the database opens and, as locals are
    // destroyed in reverse order, released only after the database has closed. The directory has
    // to exist first.
    platform::DataDirectoryLock lock(dir);
    Worker w(dir);
    PlayerDatabase& db = w.backend.Database();
    const std::string player = w.backend.PlayerId();
    // One transaction, so an interrupted set-up does not leave the currency without the items.
    db.transaction([&] {
        db.setBalance(player, contract::currency::kSecondaryCode, kStartSoft);
        w.backend.GrantItems(player, {"fighter_kaito"});
        const ItemInstance spent = w.backend.GrantItems(player, {kSpent}).front();
        db.setRemainingUses(spent.ItemInstanceId, kSpentUses);
    });
    Line("player " + player);
    return 0;
}

// Takes no directory lock. The names printed here are the keys that Check and Pairs look up
// through ReadState, so both sides have to change together.
int PrintState(const fs::path& dir) {
    Worker w(dir);
    std::map<std::string, int> counts;
    for (const ItemInstance& item : w.items()) ++counts[item.ItemId];
    const auto balances = w.backend.Database().balances(w.backend.PlayerId());
    const auto balance = [&](const char* code) { return balances.count(code) ? balances.at(code) : 0; };
    int delivered = 0;
    // Looks for the fulfilment records t-1, t-2 and so on: with t-1 to t-4 stored and t-5 absent
    // the answer is 4. A record after a gap would not be counted.
    for (int n = 1;; ++n) {
        // Transactions are numbered from 1 and sent in order: the first unknown ends the list.
        if (!w.backend.Database().state("", contract::fulfilment::kFunction, "t-" + std::to_string(n))) break;
        delivered = n;
    }
    const auto spent = w.first(kSpent);
    Line("soft " + std::to_string(balance(contract::currency::kSecondaryCode)));
    Line("xp " + std::to_string(balance(contract::battle::kExperienceCode)));
    Line("potions " + std::to_string(counts[kPotion]));
    Line("chests " + std::to_string(counts[kChest]));
    Line("granted " + std::to_string(counts[kGranted]));
    Line("delivered_items " + std::to_string(counts[kDelivered]));
    Line("delivered " + std::to_string(delivered));
    // Prints 0 once the item is gone, which is what Pairs waits for after all uses are spent.
    Line("spent_left " + std::to_string(spent ? spent->RemainingUses.value_or(0) : 0));
    return 0;
}

// The account check refuses an account of this status (the client opens its fatal-error dialog).
constexpr int kRejectedStatus = 2;

int Reject(const fs::path& dir, const std::string& player) {
    LocalBackend backend(Worker::Options(dir));
    // Checked first so that a mistyped id ends with status 1 and leaves no status record for a
    // player that does not exist.
    if (!backend.Database().customIdOf(player)) {
        std::fprintf(stderr, "backend_probe: no player %s\n", player.c_str());
        return 1;
    }
    backend.Database().setState(player, contract::account_status::kStatusFunction,
                                AccountStatusFunctions::kStatusKey, std::to_string(kRejectedStatus));
    return 0;
}

// `from` numbers the writes. Only delivery puts the number into its data, as the transaction id;
// the other kinds just print it. A hookAt of 0 installs no hook.
struct RunOptions {
    std::string kind;
    fs::path dir;
    long count = 1;
    long from = 1;
    bool lock = true;
    long hookAt = 0;
};

// Performs the writes one after another and stops at the first error. It returns 0 when all were
// answered or a consume was refused, and 3 when another kind failed; exceptions, such as a
// directory already locked, reach main and give 1.
int Run(const RunOptions& o) {
    std::optional<platform::DataDirectoryLock> lock;
    if (o.lock) lock.emplace(o.dir);
    Worker w(o.dir);
    const std::string player = w.backend.PlayerId();
    long writes = 0;
    if (o.hookAt > 0) {
        // Installed after the Worker has logged in, so commits made by the login are not counted.
        // With hookAt 3 the first two commits pass and the third prints "hook" and stays there,
        // its transaction open, until the process is killed. pause() returns after a handled
        // signal, hence the loop.
        w.backend.Database().setBeforeCommit([&] {
            if (++writes < o.hookAt) return;
            Line("hook");
            for (;;) pause();  // the test kills the process here, inside the transaction
        });
    }
    // Looked up once, before the loop. The consume run keeps using this instance id after the item
    // is gone, and the refusal that follows is how it ends.
    const std::optional<ItemInstance> fighter = w.first("fighter_kaito");
    const std::optional<ItemInstance> spent = w.first(kSpent);
    for (long n = o.from; n < o.from + o.count; ++n) {
        std::optional<std::string> error;
        std::string detail;
        if (o.kind == "purchase") {
            error = w.call([&](auto done, auto failed) {
                w.backend.PurchaseItem(
                    {kPotion, contract::currency::kSecondaryCode, kPotionPrice, "", "shop"},
                    [done](const PurchaseItemResult&) { done(); }, failed);
            });
        } else if (o.kind == "delivery") {
            // The transaction id depends only on n, so a later run started with the same --from
            // sends the very same delivery again. Kills relies on this to retry one that was cut
            // off.
            const nlohmann::ordered_json parameter = {
                {contract::fulfilment::kProductParameter, kDelivered},
                {contract::fulfilment::kTransactionParameter, "t-" + std::to_string(n)},
                {contract::fulfilment::kReceiptParameter, "receipt"}};
            error = w.script(contract::fulfilment::kFunction, parameter, &detail);
        } else if (o.kind == "grant") {
            // GrantItems is called directly and reports failure by throwing, so the exception is
            // turned into the error text that the other kinds get from their callbacks.
            try {
                w.backend.GrantItems(player, {kGranted});
            } catch (const std::exception& e) {
                error = e.what();
            }
        } else if (o.kind == "battle") {
            if (!fighter) throw std::runtime_error("no fighter: run setup first");
            const nlohmann::ordered_json parameter = {
                {contract::battle::kResultRecord,
                 {{"outcome", 0}, {"mode", 3}, {"fighter", fighter->ItemInstanceId}}}};
            error = w.script(contract::battle::kResultFunction, parameter);
        } else if (o.kind == "consume") {
            if (!spent) throw std::runtime_error("no item to spend: run setup first");
            int left = -1;
            error = w.call([&](auto done, auto failed) {
                w.backend.ConsumeItem(
                    {spent->ItemInstanceId, 1},
                    [&, done](const ConsumeItemResult& r) {
                        left = r.RemainingUses;
                        done();
                    },
                    failed);
            });
            // Running out is the expected end of a consume run, so it prints "refused" and exits
            // 0. Pairs reads the text to tell an item that is gone from a refusal that came too
            // early.
            if (error) {
                Line("refused " + *error);
                return 0;
            }
            detail = std::to_string(left);
        } else {
            throw std::runtime_error("unknown kind " + o.kind);
        }
        if (error) {
            Line("failed " + o.kind + " " + std::to_string(n) + " " + *error);
            return 3;
        }
        // Printed only after the answer, so a kill can fall between the commit and this line. That
        // is why Kills accepts one write more than it saw answered.
        Line("answered " + o.kind + " " + std::to_string(n) + (detail.empty() ? "" : " " + detail));
    }
    return 0;
}

// ---- the tests ----

struct Child {
    // A spawned run and the read end of its output. wait() closes the pipe and reaps the process,
    // so it is called once, last; the collected lines stay usable afterwards.
    pid_t pid = -1;
    std::FILE* out = nullptr;
    std::vector<std::string> lines;
    // The next line, none at the end.
    std::optional<std::string> next() {
        // A line longer than 1023 characters would come back in pieces, each stored as a line of
        // its own.
        char buffer[1024];
        if (!std::fgets(buffer, sizeof buffer, out)) return std::nullopt;
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        lines.push_back(line);
        return line;
    }
    int wait() {
        // Reads to the end before waiting: a child blocked on a full pipe would never exit. It
        // also picks up answers that were printed before a kill but not yet read, so answered() is
        // complete only after this.
        while (next()) {
        }
        int status = 0;
        waitpid(pid, &status, 0);
        std::fclose(out);
        return status;
    }
    int answered() const {
        int n = 0;
        for (const std::string& line : lines) n += line.starts_with("answered ");
        return n;
    }
};

// Starts this same program again with other arguments, its stdout on a pipe and its stderr
// discarded. A fresh process opens the database as a real start-up does and can be killed without
// touching the test.
Child Spawn(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        std::vector<char*> argv;
        static std::string self = fs::read_symlink("/proc/self/exe").string();
        argv.push_back(self.data());
        std::vector<std::string> copy = args;
        for (std::string& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(self.c_str(), argv.data());
        // Reached only when execv fails. _exit leaves the parent's copied stdio buffers unflushed,
        // so its pending output is not printed twice.
        _exit(127);
    }
    // The parent has to give up its write end, or fgets would never see the end of the output
    // after the child is gone. Doing so here also keeps later children from inheriting it.
    close(fds[1]);
    return Child{pid, fdopen(fds[0], "r"), {}};
}

std::map<std::string, long> ReadState(const fs::path& dir);
std::map<std::string, long> ReadState(const fs::path& dir) {
    // Reading through a new process makes each check a fresh opening of the file, including after
    // a kill. If that process fails, its "error: ..." line has no number to parse and the map
    // comes back empty.
    Child c = Spawn({"state", dir.string()});
    std::map<std::string, long> state;
    c.wait();
    for (const std::string& line : c.lines) {
        std::istringstream in(line);
        std::string name;
        long value = 0;
        if (in >> name >> value) state[name] = value;
    }
    return state;
}

bool AnyDamaged(const fs::path& dir) {
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
        if (entry.path().string().find(PlayerDatabase::kDamagedSuffix) != std::string::npos) return true;
    return false;
}

bool KilledBySigkill(int status) {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// How many writes of the kind the state shows, and whether every write is whole.
struct Applied {
    long count;
    bool whole;
};

using State = std::map<std::string, long>;

// Measured from the state right after the set-up (the new account's own items and currencies).
Applied Check(const std::string& kind, const State& s, const State& base) {
    // A missing name gives -1, so an empty state does not pass for a count of zero. grown()
    // measures against the base: three purchases add 3 potions and change soft by -120, and -120 +
    // 40 * 3 = 0 means each one is whole.
    const auto at = [&](const char* name) { return s.count(name) ? s.at(name) : -1; };
    const auto grown = [&](const char* name) { return at(name) - (base.count(name) ? base.at(name) : 0); };
    if (kind == "purchase") return {grown("potions"), grown("soft") + kPotionPrice * grown("potions") == 0};
    if (kind == "grant") return {grown("granted"), true};
    if (kind == "delivery") return {at("delivered"), grown("delivered_items") == at("delivered")};
    // Chests give the number of battles won; potions, experience and currency must all match that
    // number, or some battle was only partly written.
    const long won = grown("chests");
    return {won, grown("potions") == won && grown("xp") == won * contract::battle::kExperienceWon &&
                     grown("soft") == won * contract::battle::kSoftWon};
}

// Kills a writing process again and again on the same file and compares what the file holds with
// what was answered. Even trials kill at a random moment and odd ones inside a transaction. State
// carries over between trials of a kind, so each one starts from a file that has already survived
// the earlier kills.
int Kills(const fs::path& root, int trials) {
    std::mt19937 random(std::random_device{}());
    bool ok = true;
    for (const std::string kind : {"purchase", "delivery", "grant", "battle"}) {
        const fs::path dir = root / kind;
        fs::remove_all(dir);
        fs::create_directories(dir);
        Spawn({"setup", dir.string()}).wait();
        const State base = ReadState(dir);
        long applied = 0;   // writes the file holds
        long answered = 0;  // writes answered before a kill
        int tried = 0, survived = 0, lost = 0, half = 0;
        for (int trial = 0; trial < trials; ++trial) {
            const bool atHook = trial % 2 == 1;
            std::vector<std::string> args = {
                "run", kind, dir.string(), "--count", "1000000", "--from", std::to_string(answered + 1)};
            // A hook trial with 2 here passes --hook-at 3: two writes are answered and the third
            // is caught before its commit. In a random trial the kill follows that many answers,
            // though 0 and 1 act alike because the test runs only after a line was read.
            const int before = static_cast<int>(std::uniform_int_distribution<int>(0, 6)(random));
            if (atHook) args.insert(args.end(), {"--hook-at", std::to_string(before + 1)});
            Child c = Spawn(args);
            bool stopped = false;
            int seen = 0;
            while (const auto line = c.next()) {
                if (line->starts_with("answered ")) ++seen;
                if (atHook ? *line == "hook" : seen >= before) {
                    // Up to 4 milliseconds, so that the kill falls at varying points of the writes
                    // that follow.
                    if (!atHook) usleep(std::uniform_int_distribution<int>(0, 4000)(random));
                    kill(c.pid, SIGKILL);
                    stopped = true;
                    break;
                }
                if (line->starts_with("failed ")) break;
            }
            // Also collects the answers printed after the loop stopped reading, so the count below
            // uses answered() and not `seen`.
            const int status = c.wait();
            if (!stopped || !KilledBySigkill(status)) {
                std::printf("kills %s: trial %d was not killed as planned\n", kind.c_str(), trial);
                ok = false;
                continue;
            }
            ++tried;
            const int answeredNow = c.answered();
            // A delivery cut off is sent again by the next run, first of all.
            if (kind == "delivery")
                Spawn({"run", kind, dir.string(), "--count", "1", "--from",
                       std::to_string(answered + answeredNow + 1)})
                    .wait();
            const auto state = ReadState(dir);
            const Applied now = Check(kind, state, base);
            // With 10 writes held before and 4 answered now, 14 or 15 are accepted, the extra one
            // being a write committed but not yet answered. 13 means an answered write vanished;
            // 16 is more than was sent and also counts as lost. A delivery adds its resend to the
            // lower bound.
            const long least = applied + answeredNow + (kind == "delivery" ? 1 : 0);
            const bool kept = now.count >= least && now.count <= least + 1;
            lost += !kept;
            half += !now.whole;
            const bool damaged = AnyDamaged(dir);
            if (kept && now.whole && !damaged)
                ++survived;
            else
                std::printf("kills %s: trial %d: %ld writes held, %ld expected, whole %d, damaged %d\n",
                            kind.c_str(), trial, now.count, least, now.whole ? 1 : 0, damaged ? 1 : 0);
            // The next trial starts from what the file really holds, so the allowance of one does
            // not add up. Deliveries also continue their numbering from there, since a gap in the
            // transaction ids would stop PrintState's count.
            applied = now.count;
            answered = kind == "delivery" ? now.count : answered + answeredNow;
        }
        std::printf("kills %s: tried %d survived %d lost %d half-applied %d\n", kind.c_str(), tried, survived,
                    lost, half);
        ok = ok && survived == tried && tried == trials;
    }

    // A second instance is refused while the first runs; once the first is killed a third starts at once.
    const fs::path dir = root / "grant";
    Child first = Spawn({"run", "grant", dir.string(), "--count", "1000000"});
    // Its first answer shows that the first run has taken the lock; starting the second sooner
    // would be a race. The first may go on writing or block on its full pipe, but it holds the
    // lock until it is killed.
    first.next();
    Child second = Spawn({"run", "grant", dir.string()});
    const int secondStatus = second.wait();
    kill(first.pid, SIGKILL);
    first.wait();
    Child third = Spawn({"run", "grant", dir.string(), "--count", "1"});
    const int thirdStatus = third.wait();
    // The second run's exception is printed by main as its last line, with exit status 1. The
    // message must name the process that holds the lock.
    const bool refused = WIFEXITED(secondStatus) && WEXITSTATUS(secondStatus) == 1 && !second.lines.empty() &&
                         second.lines.back().find("is in use by another instance (process " +
                                                  std::to_string(first.pid) + ")") != std::string::npos;
    const bool started = WIFEXITED(thirdStatus) && WEXITSTATUS(thirdStatus) == 0 && third.answered() == 1;
    std::printf("lock: second refused %s, third after the kill %s\n", refused ? "yes" : "no",
                started ? "yes" : "no");
    return ok && refused && started ? 0 : 1;
}

// Runs two writers on one file without the directory lock, leaving only the database to keep them
// apart. The first part compares purchases with answers, and the second has both processes spend
// the same item.
int Pairs(const fs::path& root, int trials, int count) {
    int lockedFailures = 0, otherFailures = 0, damaged = 0, lost = 0, broken = 0;
    long purchases = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const fs::path dir = root / ("pair-" + std::to_string(trial));
        fs::remove_all(dir);
        fs::create_directories(dir);
        Spawn({"setup", dir.string()}).wait();
        const State base = ReadState(dir);
        std::vector<Child> runs;
        // Both are started before either is read, so that they run at the same time.
        for (int i = 0; i < 2; ++i)
            runs.push_back(
                Spawn({"run", "purchase", dir.string(), "--count", std::to_string(count), "--no-lock"}));
        long answered = 0;
        for (Child& c : runs) {
            c.wait();
            answered += c.answered();
            for (const std::string& line : c.lines) {
                if (!line.starts_with("failed ")) continue;
                // Sorted by the message text. A run ends at its first failure, so each process
                // adds at most one.
                if (line.find("locked") != std::string::npos || line.find("busy") != std::string::npos)
                    ++lockedFailures;
                else
                    ++otherFailures;
            }
        }
        purchases += answered;
        const Applied now = Check("purchase", ReadState(dir), base);
        // Nothing is killed here, so the numbers must be equal, without the allowance of one that
        // Kills makes. `lost` and `broken` count trials, not purchases.
        lost += now.count != answered;
        broken += !now.whole;
        damaged += AnyDamaged(dir);
        fs::remove_all(dir);
    }
    std::printf(
        "pairs: trials %d purchases answered %ld locked-or-busy failures %d other failures %d damaged %d "
        "lost %d currency off %d\n",
        trials, purchases, lockedFailures, otherFailures, damaged, lost, broken);

    // Two runs spend one item's uses one at a time.
    const fs::path dir = root / "consume";
    fs::remove_all(dir);
    fs::create_directories(dir);
    Spawn({"setup", dir.string()}).wait();
    std::vector<Child> runs;
    // Each asks for 1000 of the 50 uses, so both go on until they are refused. Any split will do,
    // such as 23 and 27, as long as the sum is exactly 50: more would mean a use spent twice.
    for (int i = 0; i < 2; ++i)
        runs.push_back(Spawn({"run", "consume", dir.string(), "--count", "1000", "--no-lock"}));
    int spent = 0;
    bool earlyRefusal = false;
    for (Child& c : runs) {
        c.wait();
        spent += c.answered();
        // A refusal should come only when the item is gone, with "not found" in its text. Any
        // other refusal means a process was turned away while uses may have been left.
        for (const std::string& line : c.lines)
            if (line.starts_with("refused ") && line.find("not found") == std::string::npos)
                earlyRefusal = true;
    }
    const auto state = ReadState(dir);
    const bool gone = state.at("spent_left") == 0;
    std::printf("consume: %d of %d uses spent by two processes, item gone %s, refused before 0 %s\n", spent,
                kSpentUses, gone ? "yes" : "no", earlyRefusal ? "yes" : "no");
    const bool ok = lockedFailures + otherFailures + damaged + lost + broken == 0 && spent == kSpentUses &&
                    gone && !earlyRefusal;
    return ok ? 0 : 1;
}

// ---- damaged copies ----

enum Outcome { kSetAside = 10, kNamedInCall, kRefusedNamed, kClean, kUndetected, kUnnamed };

// The fixed call script's answers, dates left out.
std::string Script(const fs::path& file, bool& named, bool& failed) {
    // Sends a fixed list of calls and writes their answers as text, which Corrupt compares with
    // the text from an undamaged copy. Anything that differs between runs must stay out of it, or
    // intact files would look changed.
    LocalBackendOptions options;
    options.databaseFile = file;
    options.titleDataDirectory = BACKEND_WORLD_DIR;
    LocalBackend backend(options);
    std::ostringstream answers;
    // Has to stay the first line, as Corrupt recognises a file set aside by the text starting with
    // "moved 1".
    answers << "moved " << (backend.Database().movedAside() ? 1 : 0) << "\n";
    const auto onError = [&](const BackendError& e) {
        answers << "error " << e.HttpCode << "\n";
        // Codes below 500 only go into the text. From 500 up the message must contain the file's
        // path: with it the error counts as named, without it as failed.
        if (e.HttpCode >= 500)
            (e.ErrorMessage.find(file.string()) != std::string::npos ? named : failed) = true;
    };
    backend.LoginWithCustomId(
        {"T", "backend-boot", true, false},
        [&](const LoginResult& r) { answers << "login " << r.PlayFabId << "\n"; }, onError);
    backend.GetUserInventory(
        {},
        [&](const GetUserInventoryResult& r) {
            for (const ItemInstance& item : r.Inventory)
                answers << "item " << item.ItemInstanceId << " " << item.ItemId << " "
                        << item.RemainingUses.value_or(-1) << "\n";
            for (const auto& [code, amount] : r.VirtualCurrency)
                answers << "balance " << code << " " << amount << "\n";
        },
        onError);
    backend.GetUserReadOnlyData(
        {},
        [&](const GetUserDataResult& r) {
            for (const auto& [key, record] : r.Data)
                answers << "data " << key << " " << record.Value.value_or("") << "\n";
        },
        onError);
    // The writes come after the reads, so the listings above show the file's contents before this
    // purchase changes them.
    backend.PurchaseItem(
        {kPotion, contract::currency::kSecondaryCode, kPotionPrice, "", "shop"},
        [&](const PurchaseItemResult& r) { answers << "bought " << r.Items.size() << "\n"; }, onError);
    backend.UpdateUserData(
        {{{"probe", "1"}}, {}}, [&](const EmptyResult&) { answers << "written\n"; }, onError);
    backend.Pump(INT_MAX);
    return answers.str();
}

// Clears `root` at the start and removes it at the end, so the source file must not lie inside it.
// The source also has to hold at least one page of 4096 bytes, or there is no page to pick.
int Corrupt(const fs::path& source, const fs::path& root, int cases, unsigned seed) {
    const fs::path reference = root / "reference" / "players.sqlite3";
    fs::remove_all(root);
    fs::create_directories(reference.parent_path());
    fs::copy_file(source, reference);
    bool named = false, failed = false;
    const std::string expected = Script(reference, named, failed);
    // Without a good reference there is nothing to compare the damaged copies with.
    if (named || failed) {
        std::printf("corrupt: the undamaged copy failed its script\n");
        return 1;
    }
    const auto pages = static_cast<long>(fs::file_size(source) / 4096);
    // A fixed seed lets the same build repeat the same damage, so a failing case can be run again.
    std::mt19937 random(seed);
    std::map<int, int> outcomes;
    int crashed = 0;
    for (int n = 0; n < cases; ++n) {
        const fs::path file = root / ("case-" + std::to_string(n)) / "players.sqlite3";
        fs::create_directories(file.parent_path());
        fs::copy_file(source, file);
        {
            // Opening for both reading and writing keeps the contents, where writing alone would
            // truncate the file. The enclosing block closes the stream before the fork, so the
            // child sees all the damage.
            std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
            // Half the cases overwrite whole pages, half a few bytes of one page (which the quick check
            // may well miss: pages carry no checksums).
            const long first = std::uniform_int_distribution<long>(0, pages - 1)(random);
            // The run of pages may pass the end: in a 10-page file, 3 pages from page 9 overwrite
            // the last one and add two.
            if (n % 2 == 0) {
                const int count = std::uniform_int_distribution<int>(1, 4)(random);
                std::string bytes(static_cast<std::size_t>(count) * 4096, '\0');
                for (char& b : bytes) b = static_cast<char>(random());
                out.seekp(first * 4096);
                out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            } else {
                for (int k = std::uniform_int_distribution<int>(1, 8)(random); k > 0; --k) {
                    out.seekp(first * 4096 + std::uniform_int_distribution<long>(0, 4095)(random));
                    out.put(static_cast<char>(random()));
                }
            }
        }
        // Each case runs in its own process, so a crash ends only that case. There is no exec: the
        // child already has the expected text in memory.
        const pid_t pid = fork();
        if (pid == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            alarm(30);  // a hang counts as a crash
            int outcome = kUnnamed;
            try {
                bool inCall = false, unnamed = false;
                const std::string got = Script(file, inCall, unnamed);
                // The order decides which outcome a case gets when several apply: an unnamed
                // failure outweighs everything, then setting the file aside, then a named error.
                // Only a case with none of these is compared with the expected text.
                if (unnamed)
                    outcome = kUnnamed;
                else if (got.starts_with("moved 1"))
                    outcome = kSetAside;
                else if (inCall)
                    outcome = kNamedInCall;
                else
                    outcome = got == expected ? kClean : kUndetected;
            } catch (const std::exception& e) {
                // Refusing to open is an accepted outcome as long as the message says which file
                // is at fault.
                outcome =
                    std::string(e.what()).find(file.string()) != std::string::npos ? kRefusedNamed : kUnnamed;
            }
            _exit(outcome);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // The outcomes are the exit codes 10 to 15. Another code, or an end by a signal such as
        // the alarm's, counts as a crash.
        if (WIFEXITED(status) && WEXITSTATUS(status) >= kSetAside && WEXITSTATUS(status) <= kUnnamed)
            ++outcomes[WEXITSTATUS(status)];
        else
            ++crashed;
        fs::remove_all(file.parent_path());
    }
    const int unnamed = outcomes[kUnnamed];
    std::printf(
        "corrupt: cases tried %d / detected and set aside %d / named in a call %d / refused naming the file "
        "%d / ran clean %d / undetected %d / crashed or failed unnamed %d\n",
        cases, outcomes[kSetAside], outcomes[kNamedInCall], outcomes[kRefusedNamed], outcomes[kClean],
        outcomes[kUndetected], crashed + unnamed);
    fs::remove_all(root);
    // Undetected changes are reported but do not fail the test; only crashes and unnamed failures
    // do.
    return crashed + unnamed == 0 ? 0 : 1;
}

int Usage() {
    std::fprintf(stderr, "usage: backend_probe setup|run|state|reject|kills|pairs|corrupt ... (see the source)\n");
    return 2;
}

}  // namespace

// Picks the mode and passes on its arguments. A mode that is unknown or has too few arguments
// falls through to Usage and exits with 2, an exception exits with 1, and otherwise the mode's own
// status is returned.
int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string mode = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    // Takes the value after the first match, so an option standing last without a value gets the
    // fallback. strtol turns text that is not a number into 0.
    const auto option = [&](const char* name, long fallback) {
        for (std::size_t i = 0; i + 1 < args.size(); ++i)
            if (args[i] == name) return std::strtol(args[i + 1].c_str(), nullptr, 10);
        return fallback;
    };
    try {
        if (mode == "setup") return Setup(args[0]);
        if (mode == "state") return PrintState(args[0]);
        if (mode == "reject" && args.size() == 2) return Reject(args[0], args[1]);
        if (mode == "run" && args.size() >= 2) {
            RunOptions o;
            o.kind = args[0];
            o.dir = args[1];
            o.count = option("--count", 1);
            o.from = option("--from", 1);
            o.hookAt = option("--hook-at", 0);
            for (const std::string& a : args) o.lock = o.lock && a != "--no-lock";
            return Run(o);
        }
        if (mode == "kills") return Kills(args[0], static_cast<int>(option("--trials", 20)));
        if (mode == "pairs")
            return Pairs(args[0], static_cast<int>(option("--trials", 4)),
                         static_cast<int>(option("--count", 300)));
        if (mode == "corrupt" && args.size() >= 2)
            return Corrupt(args[0], args[1], static_cast<int>(option("--cases", 200)),
                           static_cast<unsigned>(option("--seed", 1)));
    } catch (const std::exception& e) {
        // Goes to stdout, not stderr, because Spawn discards stderr and Kills needs to read why a
        // second instance was refused.
        Line(std::string("error: ") + e.what());
        return 1;
    }
    return Usage();
}
