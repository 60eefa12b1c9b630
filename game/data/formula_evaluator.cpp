/*
 * Turns a formula text into a tree of nodes and computes its value from that tree. A
 * recursive-descent parser builds the tree with a method for each precedence level, and Run walks
 * it, asking the function hook before the built-in functions. Parses, failed ones included, are
 * kept in a shared cache under a mutex, while evaluation only reads the finished tree. Failures
 * travel as FormulaError up to the number forms, which log them and return 0.
 */
#include "game/data/formula_evaluator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/framework/debug_log.h"
#include "platform/core/invariant_number.h"

namespace {

// Run sends an operator without a case of its own to Arithmetic, whose last branch computes a
// power. A new operator therefore needs a case in one of the two, or it is silently evaluated as a
// power.
enum class Op {
    Constant,
    Parameter,
    Call,
    Negate,
    Not,
    Add,
    Subtract,
    Multiply,
    Divide,
    Modulo,
    Power,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    And,
    Or,
};

}  // namespace

// The header only declares this type. A shared_ptr takes its deleter where the tree is made, so
// users of the header can destroy a ParsedFormula without seeing Node.
struct ParsedFormula::Node {
    Op op = Op::Constant;
    FormulaValue value;
    std::string name;
    std::vector<std::unique_ptr<Node>> children;
    // Height of the subtree, 1 for a leaf. The parser refuses more than kMaxDepth, which bounds
    // the recursion of Run.
    int depth = 1;
};

namespace {

using Node = ParsedFormula::Node;
using NodePtr = std::unique_ptr<Node>;

bool IsNameStart(char c) {
    // The cast is needed because isalpha is undefined for a negative char, which a byte beyond
    // ASCII can be.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
// The dot lets a.b be one name. It cannot start a name, since a leading dot begins a number.
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    NodePtr ParseAll() {
        NodePtr root = ParseOr();
        SkipSpace();
        // Leftover text is an error, so "1 2" fails at position 2 instead of answering 1.
        if (pos_ < text_.size()) Fail("unexpected '" + std::string(1, text_[pos_]) + "'");
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw FormulaError(what + " at " + std::to_string(pos_));
    }

    void SkipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }

    // Matches a prefix only, so callers must try a longer token before a shorter one it begins
    // with, as <= before <. Blanks are skipped even when nothing matches.
    bool Accept(std::string_view token) {
        SkipSpace();
        if (text_.substr(pos_, token.size()) != token) return false;
        pos_ += token.size();
        return true;
    }

    // A word operator ("and", "or", "not") stands alone, not as the start of a longer name.
    bool AcceptWord(std::string_view word) {
        SkipSpace();
        if (pos_ + word.size() > text_.size() || !SameName(text_.substr(pos_, word.size()), word))
            return false;
        if (pos_ + word.size() < text_.size() && IsNameChar(text_[pos_ + word.size()])) return false;
        pos_ += word.size();
        return true;
    }

    NodePtr Make(Op op, NodePtr left, NodePtr right = nullptr) {
        auto node = std::make_unique<Node>();
        node->op = op;
        node->depth = left->depth + 1;
        if (right) node->depth = std::max(node->depth, right->depth + 1);
        // A chain grows by one level per operator, so a plain sum of 128 terms has depth 128 and
        // passes, while 129 terms are refused.
        if (node->depth > ParsedFormula::kMaxDepth) Fail("formula nested too deeply");
        node->children.push_back(std::move(left));
        if (right) node->children.push_back(std::move(right));
        return node;
    }

    // Guards the parser's own recursion, which can run deeper than the tree it builds.
    struct Descent {
        explicit Descent(Parser& p) : parser(p) {
            // Parentheses add no node: ((1)) is a tree of depth 1, yet each pair passes through
            // ParseUnary again, and this count is what bounds them.
            if (++parser.nesting_ > ParsedFormula::kMaxDepth) parser.Fail("formula nested too deeply");
        }
        ~Descent() { --parser.nesting_; }
        Parser& parser;
    };

    NodePtr ParseOr() {
        NodePtr left = ParseAnd();
        while (Accept("||") || AcceptWord("or")) left = Make(Op::Or, std::move(left), ParseAnd());
        return left;
    }

    NodePtr ParseAnd() {
        NodePtr left = ParseComparison();
        while (Accept("&&") || AcceptWord("and")) left = Make(Op::And, std::move(left), ParseComparison());
        return left;
    }

    // Operators group from the left, so 1 < 2 < 3 parses as (1 < 2) < 3 and fails when evaluated,
    // because a truth value then meets a number.
    NodePtr ParseComparison() {
        NodePtr left = ParseAdditive();
        for (;;) {
            Op op;
            if (Accept("==") || Accept("=")) {
                op = Op::Equal;
            } else if (Accept("!=") || Accept("<>")) {
                op = Op::NotEqual;
            } else if (Accept("<=")) {
                op = Op::LessEqual;
            } else if (Accept(">=")) {
                op = Op::GreaterEqual;
            } else if (Accept("<")) {
                op = Op::Less;
            } else if (Accept(">")) {
                op = Op::Greater;
            } else {
                return left;
            }
            left = Make(op, std::move(left), ParseAdditive());
        }
    }

    NodePtr ParseAdditive() {
        NodePtr left = ParseMultiplicative();
        for (;;) {
            if (Accept("+")) {
                left = Make(Op::Add, std::move(left), ParseMultiplicative());
            } else if (Accept("-")) {
                left = Make(Op::Subtract, std::move(left), ParseMultiplicative());
            } else {
                return left;
            }
        }
    }

    NodePtr ParseMultiplicative() {
        NodePtr left = ParseUnary();
        for (;;) {
            SkipSpace();
            if (text_.substr(pos_, 2) == "**") return left;  // power binds tighter, handled below
            if (Accept("*")) {
                left = Make(Op::Multiply, std::move(left), ParseUnary());
            } else if (Accept("/")) {
                left = Make(Op::Divide, std::move(left), ParseUnary());
            } else if (Accept("%")) {
                left = Make(Op::Modulo, std::move(left), ParseUnary());
            } else {
                return left;
            }
        }
    }

    NodePtr ParseUnary() {
        const Descent guard(*this);
        // The minus applies to the whole power behind it: -2 ** 2 is -(2 ** 2), that is -4.
        if (Accept("-")) return Make(Op::Negate, ParseUnary());
        // Binds tighter than a comparison, so not a == b means (not a) == b.
        if (Accept("!") || AcceptWord("not")) return Make(Op::Not, ParseUnary());
        // A leading plus makes no node. No second sign may follow it, so +-3 is refused.
        Accept("+");
        return ParsePower();
    }

    // Right-associative: 2 ** 3 ** 2 is 2 ** 9.
    NodePtr ParsePower() {
        NodePtr base = ParsePrimary();
        // Reading the exponent as a unary gives the right-to-left grouping and also permits a
        // sign, as in 2 ** -1.
        if (Accept("**")) return Make(Op::Power, std::move(base), ParseUnary());
        return base;
    }

    NodePtr ParsePrimary() {
        SkipSpace();
        if (pos_ >= text_.size()) Fail("unexpected end of formula");
        const char c = text_[pos_];
        if (c == '(') {
            ++pos_;
            NodePtr inner = ParseOr();
            if (!Accept(")")) Fail("missing ')'");
            return inner;
        }
        if (IsDigit(c) || c == '.') return ParseNumber();
        if (c == '[') {
            const std::size_t close = text_.find(']', pos_);
            if (close == std::string_view::npos) Fail("missing ']'");
            auto node = std::make_unique<Node>();
            node->op = Op::Parameter;
            // Everything up to the bracket is the name, blanks included, so [true] is a parameter
            // and not the constant.
            node->name = std::string(text_.substr(pos_ + 1, close - pos_ - 1));
            pos_ = close + 1;
            return node;
        }
        if (!IsNameStart(c)) Fail("unexpected '" + std::string(1, c) + "'");
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
        auto node = std::make_unique<Node>();
        node->name = std::string(text_.substr(start, pos_ - start));
        if (SameName(node->name, "true") || SameName(node->name, "false")) {
            node->value = SameName(node->name, "true");
            return node;
        }
        // A name before an opening parenthesis, even with blanks between, is a call; otherwise it
        // is a parameter. Whether it exists is not checked here, so an unknown name fails only in
        // Run.
        if (!Accept("(")) {
            node->op = Op::Parameter;
            return node;
        }
        node->op = Op::Call;
        if (!Accept(")")) {
            do {
                node->children.push_back(ParseOr());
                node->depth = std::max(node->depth, node->children.back()->depth + 1);
            } while (Accept(","));
            if (!Accept(")")) Fail("missing ')' after the arguments of " + node->name);
        }
        // Call nodes are not built by Make, so the depth limit has to be applied here as well.
        if (node->depth > ParsedFormula::kMaxDepth) Fail("formula nested too deeply");
        return node;
    }

    // Digits with an optional fraction and exponent, read the same under every locale.
    NodePtr ParseNumber() {
        const std::size_t start = pos_;
        bool real = false;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '.') {
            real = true;
            ++pos_;
            while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            std::size_t p = pos_ + 1;
            if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) ++p;
            // The e belongs to the number only when a digit follows, directly or after a sign. In
            // "2e" the number ends after the 2, and ParseAll then refuses the e.
            if (p < text_.size() && IsDigit(text_[p])) {
                real = true;
                pos_ = p;
                while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
            }
        }
        const std::string_view digits = text_.substr(start, pos_ - start);
        auto node = std::make_unique<Node>();
        // Whole digits stay an exact integer. When ParseInt64 gives no value for them, they are
        // read as a real below.
        if (!real) {
            if (const auto whole = platform::invariant::ParseInt64(digits)) {
                node->value = *whole;
                return node;
            }
        }
        const auto number = platform::invariant::ParseDouble(digits);
        if (!number) Fail("bad number '" + std::string(digits) + "'");
        node->value = *number;
        return node;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int nesting_ = 0;
};

// Refuses truth values and none, so true + 1 is an error. An integer beyond 2^53 in size may lose
// precision in the conversion.
double NumberOf(const FormulaValue& v, const char* what) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&v)) return *d;
    throw FormulaError(std::string("a number is needed for ") + what);
}

bool TruthOf(const FormulaValue& v, const char* what) {
    if (const auto* b = std::get_if<bool>(&v)) return *b;
    throw FormulaError(std::string("a truth value is needed for ") + what);
}

// Two integers give an integer for +, -, * and %. When a sum, difference or product overflows 64
// bits, the switch is left and the operation is repeated in reals. Division and power use reals
// even for two integers: 7 / 2 is 3.5, and 2 ** 3 is the real 8.
FormulaValue Arithmetic(Op op, const FormulaValue& a, const FormulaValue& b) {
    const auto* ia = std::get_if<std::int64_t>(&a);
    const auto* ib = std::get_if<std::int64_t>(&b);
    if (ia && ib) {
        std::int64_t out = 0;
        switch (op) {
            case Op::Add:
                if (!__builtin_add_overflow(*ia, *ib, &out)) return out;
                break;
            case Op::Subtract:
                if (!__builtin_sub_overflow(*ia, *ib, &out)) return out;
                break;
            case Op::Multiply:
                if (!__builtin_mul_overflow(*ia, *ib, &out)) return out;
                break;
            case Op::Modulo:
                // An integer remainder by zero is undefined in C++, so it must be caught before
                // the operator runs.
                if (*ib == 0) throw FormulaError("integer modulo by zero");
                // The smallest int64 % -1 would overflow in C++, and the remainder by -1 is 0 for
                // every integer.
                if (*ib == -1) return std::int64_t{0};
                return *ia % *ib;
            default:
                break;
        }
    }
    const double x = NumberOf(a, "arithmetic");
    const double y = NumberOf(b, "arithmetic");
    switch (op) {
        case Op::Add:
            return x + y;
        case Op::Subtract:
            return x - y;
        case Op::Multiply:
            return x * y;
        case Op::Divide:
            return x / y;
        case Op::Modulo:
            // The result takes the sign of the left operand, as the integer form does: -7.5 % 2 is
            // -1.5. A zero divisor gives NaN here, which the number forms refuse.
            return std::fmod(x, y);
        default:
            return std::pow(x, y);
    }
}

// A truth value compares only with another truth value, and only for equality, so true == 1 is an
// error and not a match.
FormulaValue Compare(Op op, const FormulaValue& a, const FormulaValue& b) {
    if (std::holds_alternative<bool>(a) || std::holds_alternative<bool>(b)) {
        const bool x = TruthOf(a, "a comparison");
        const bool y = TruthOf(b, "a comparison");
        if (op == Op::Equal) return x == y;
        if (op == Op::NotEqual) return x != y;
        throw FormulaError("truth values have no order");
    }
    const auto* ia = std::get_if<std::int64_t>(&a);
    const auto* ib = std::get_if<std::int64_t>(&b);
    // Integers compare exactly; a real on either side compares as reals.
    const auto order = [&](auto x, auto y) -> bool {
        switch (op) {
            case Op::Equal:
                return x == y;
            case Op::NotEqual:
                return x != y;
            case Op::Less:
                return x < y;
            case Op::LessEqual:
                return x <= y;
            case Op::Greater:
                return x > y;
            default:
                return x >= y;
        }
    };
    // Through double, 9007199254740993 and 9007199254740992 would count as equal.
    if (ia && ib) return order(*ia, *ib);
    return order(NumberOf(a, "a comparison"), NumberOf(b, "a comparison"));
}

// The language's own functions; false when the name is not one of them.
bool BuiltIn(const std::string& name, const std::vector<FormulaValue>& args, FormulaValue& result) {
    // Must run before args is indexed, since neither num nor the integer checks test the range.
    const auto need = [&](std::size_t count) {
        if (args.size() != count) throw FormulaError(name + " takes " + std::to_string(count) + " arguments");
    };
    const auto num = [&](std::size_t i) { return NumberOf(args[i], name.c_str()); };
    if (SameName(name, "Abs")) {
        need(1);
        // The smallest int64 has no positive counterpart, so it goes to fabs and comes back as the
        // real 9223372036854775808.
        if (const auto* i = std::get_if<std::int64_t>(&args[0]);
            i && *i != std::numeric_limits<std::int64_t>::min()) {
            result = *i < 0 ? -*i : *i;
        } else {
            result = std::fabs(num(0));
        }
    } else if (SameName(name, "Min") || SameName(name, "Max")) {
        need(2);
        const bool wantMin = SameName(name, "Min");
        const auto* ia = std::get_if<std::int64_t>(&args[0]);
        const auto* ib = std::get_if<std::int64_t>(&args[1]);
        // Two integers keep an integer result, while Min(2, 3.5) compares reals and gives the real
        // 2.
        if (ia && ib) {
            result = wantMin ? std::min(*ia, *ib) : std::max(*ia, *ib);
        } else {
            result = wantMin ? std::min(num(0), num(1)) : std::max(num(0), num(1));
        }
    } else if (SameName(name, "Pow")) {
        need(2);
        result = std::pow(num(0), num(1));
    } else if (SameName(name, "Sqrt")) {
        need(1);
        result = std::sqrt(num(0));
    } else if (SameName(name, "Floor")) {
        need(1);
        result = std::floor(num(0));
    } else if (SameName(name, "Ceiling")) {
        need(1);
        result = std::ceil(num(0));
    } else if (SameName(name, "Round")) {
        need(1);
        result = std::nearbyint(num(0));  // halves to even, as the usual rounding of the data tools
    } else {
        return false;
    }
    return true;
}

FormulaValue Run(const Node& node, const FormulaParameters* parameters,
                 const ParsedFormula::FunctionHook& hook) {
    switch (node.op) {
        case Op::Constant:
            return node.value;
        case Op::Parameter: {
            // A null parameters pointer leaves each name undefined. The lookup is case-sensitive,
            // unlike that of the built-in functions.
            if (parameters) {
                if (const auto found = parameters->find(node.name); found != parameters->end())
                    return found->second;
            }
            throw FormulaError("parameter '" + node.name + "' was not defined");
        }
        case Op::Call: {
            // The conditional evaluates only the branch it takes.
            if (SameName(node.name, "if")) {
                if (node.children.size() != 3) throw FormulaError("if takes 3 arguments");
                const bool taken = TruthOf(Run(*node.children[0], parameters, hook), "if");
                // With a = 0, if(a == 0, 0, 10 % a) gives 0 and never reaches the modulo.
                return Run(*node.children[taken ? 1 : 2], parameters, hook);
            }
            std::vector<FormulaValue> args;
            args.reserve(node.children.size());
            for (const auto& child : node.children) args.push_back(Run(*child, parameters, hook));
            FormulaValue result;
            // The hook comes first, so it can take over a built-in name, though not "if". When it
            // returns false, the call passes on to BuiltIn.
            if (hook && hook(node.name, args, result)) return result;
            if (BuiltIn(node.name, args, result)) return result;
            throw FormulaError("function '" + node.name + "' gave no result");
        }
        case Op::Negate: {
            const FormulaValue v = Run(*node.children[0], parameters, hook);
            if (const auto* i = std::get_if<std::int64_t>(&v);
                i && *i != std::numeric_limits<std::int64_t>::min()) {
                return -*i;
            }
            // Reached by reals and by the smallest int64, whose negation does not fit an integer.
            // Truth values and none throw.
            return -NumberOf(v, "negation");
        }
        case Op::Not:
            return !TruthOf(Run(*node.children[0], parameters, hook), "not");
        case Op::And:
            // The right side runs only when the left is true: a != 0 and 10 % a > 1 is false for a
            // = 0 without running the modulo. A number is not accepted as a truth value on either
            // side.
            if (!TruthOf(Run(*node.children[0], parameters, hook), "and")) return false;
            return TruthOf(Run(*node.children[1], parameters, hook), "and");
        case Op::Or:
            if (TruthOf(Run(*node.children[0], parameters, hook), "or")) return true;
            return TruthOf(Run(*node.children[1], parameters, hook), "or");
        case Op::Equal:
        case Op::NotEqual:
        case Op::Less:
        case Op::LessEqual:
        case Op::Greater:
        case Op::GreaterEqual:
            return Compare(node.op, Run(*node.children[0], parameters, hook),
                           Run(*node.children[1], parameters, hook));
        default:
            return Arithmetic(node.op, Run(*node.children[0], parameters, hook),
                              Run(*node.children[1], parameters, hook));
    }
}

// A kept parse, or the message of the failed parse of the same text.
struct CacheEntry {
    // Null marks a failed parse, and error then holds its message.
    std::shared_ptr<const ParsedFormula> formula;
    std::string error;
};

// A function-local static is built on first use and in a thread-safe way, so this works even
// during the start-up of other static objects.
std::mutex& CacheMutex() {
    static std::mutex mutex;
    return mutex;
}

// Looked up by the caller's text without copying it.
struct TextHash {
    using is_transparent = void;
    // The standard gives a string and a view of the same characters equal hashes, which the lookup
    // by view relies on.
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using FormulaCache = std::unordered_map<std::string, CacheEntry, TextHash, std::equal_to<>>;

FormulaCache& Cache() {
    static FormulaCache cache;
    return cache;
}

// When both locks are used, this one is taken before the cache mutex, never after it. It is not
// recursive, so a function hook must not call Evaluate while it is held.
std::mutex& EvaluationLock() {
    static std::mutex mutex;
    return mutex;
}

// One generator per thread, so the random functions need no lock when threadingMode is 1.
std::mt19937& Generator() {
    thread_local std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

ParsedFormula ParsedFormula::Parse(std::string_view text) {
    ParsedFormula parsed;
    // The nodes hold copies of their names, so the tree may outlive the text it was parsed from.
    parsed.root_ = Parser(text).ParseAll();
    return parsed;
}

FormulaValue ParsedFormula::Evaluate(const FormulaParameters* parameters, const FunctionHook& hook) const {
    // root_ is set only by Parse, so the object must have come from there.
    return Run(*root_, parameters, hook);
}

// The parse runs under the lock, so a second thread asking for the same new text waits and then
// finds the entry. The returned pointer keeps the tree alive even after the cache is cleared.
std::shared_ptr<const ParsedFormula> FormulaEvaluator::Cached(std::string_view formula) {
    const std::lock_guard lock(CacheMutex());
    auto& cache = Cache();
    auto found = cache.find(formula);
    if (found == cache.end()) {
        // With 4096 texts kept, the next new one empties the cache and becomes its sole entry.
        if (cache.size() >= kCacheLimit) cache.clear();
        CacheEntry entry;
        try {
            entry.formula = std::make_shared<const ParsedFormula>(ParsedFormula::Parse(formula));
        } catch (const FormulaError& error) {
            // Only formula errors are kept. Another exception, such as a failed allocation, leaves
            // no entry, and the text is parsed again next time.
            entry.error = error.what();
        }
        found = cache.emplace(std::string(formula), std::move(entry)).first;
    }
    if (!found->second.formula) throw FormulaError(found->second.error);
    return found->second.formula;
}

void FormulaEvaluator::ClearCache() {
    const std::lock_guard lock(CacheMutex());
    Cache().clear();
}

float FormulaEvaluator::RandomRange(float first, float second) {
    const float low = std::min(first, second);
    const float high = std::max(first, second);
    // With bounds 6 and 2 and t = 0.25 the result is 2 + 4 * 0.25 = 3. The clamp below holds it
    // within the bounds if float rounding oversteps them.
    const float t = std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator());
    return std::clamp(low + (high - low) * t, low, high);
}

bool FormulaEvaluator::HandleFunction(std::string_view name, const std::vector<FormulaValue>& arguments,
                                      FormulaValue& result) {
    std::vector<float> values;
    values.reserve(arguments.size());
    // These names must match in case, unlike the built-in ones, so random() is not answered here.
    if (name == kRandomName || name == kRandomShortName) {
        for (const auto& argument : arguments) values.push_back(static_cast<float>(ToDouble(argument)));
        float value = 0.0f;
        if (values.empty()) {
            value = RandomRange(0.0f, 1.0f);
        } else if (values.size() == 1) {
            value = RandomRange(0.0f, values[0]);
        } else {
            // The order of the two bounds is free, as RandomRange sorts them. Arguments after the
            // second are converted but not used.
            value = RandomRange(values[1], values[0]);
        }
        result = static_cast<double>(value);
        return true;
    }
    if ((name == kToFloatName || name == kToFloatShortName) && arguments.size() == 1) {
        // The round trip through float drops the extra precision: 0.1 becomes about 0.100000001.
        result = static_cast<double>(static_cast<float>(ToDouble(arguments[0])));
        return true;
    }
    return false;
}

FormulaValue FormulaEvaluator::EvaluateCore(std::string_view formula, const FormulaParameters* parameters) {
    static const ParsedFormula::FunctionHook functionHandler = &FormulaEvaluator::HandleFunction;
    // The temporary shared_ptr lives until the end of this statement, so a ClearCache on another
    // thread cannot free the tree during evaluation.
    return Cached(formula)->Evaluate(parameters, functionHandler);
}

FormulaValue FormulaEvaluator::Evaluate(std::string_view formula, const FormulaParameters* parameters) {
    // threadingMode is a plain int read without a lock, so it must be set before other threads
    // start evaluating.
    if (threadingMode == 1) return EvaluateCore(formula, parameters);
    const std::lock_guard lock(EvaluationLock());
    return EvaluateCore(formula, parameters);
}

// Accepts what NumberOf refuses: none counts as 0 and a truth value as 1 or 0, so the result of 3
// > 2 converts to 1.
double FormulaEvaluator::ToDouble(const FormulaValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return 0.0;
    if (const auto* b = std::get_if<bool>(&value)) return *b ? 1.0 : 0.0;
    return NumberOf(value, "a conversion");
}

std::int32_t FormulaEvaluator::ToInt(const FormulaValue& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        if (*i < std::numeric_limits<std::int32_t>::min() || *i > std::numeric_limits<std::int32_t>::max()) {
            throw FormulaError("value too large for an integer");
        }
        return static_cast<std::int32_t>(*i);
    }
    // Reals round to the nearest integer, halves to even, and must fit.
    const double rounded = std::nearbyint(ToDouble(value));
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused too. 2147483647.4 rounds down and fits, while 2147483647.5 rounds up and does not.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max())) {
        throw FormulaError("value does not fit an integer");
    }
    return static_cast<std::int32_t>(rounded);
}

namespace {

// An infinite or undefined result is a formula error like any other (1/0, 0/0, an overflow).
double FiniteOf(const FormulaValue& value, double limit) {
    const double number = FormulaEvaluator::ToDouble(value);
    if (!std::isfinite(number) || std::fabs(number) > limit) throw FormulaError("not a finite number");
    return number;
}

}  // namespace

float FormulaEvaluator::EvaluateFloat(std::string_view formula, const FormulaParameters* parameters) {
    try {
        // The check must come before the cast, since converting a double outside the range of
        // float is undefined.
        return static_cast<float>(FiniteOf(Evaluate(formula, parameters), std::numeric_limits<float>::max()));
    } catch (const std::exception& error) {
        DebugLog::WriteEngineError("Formula float evaluation failed: " + std::string(formula) + "\n" +
                                   error.what());
        return 0.0f;
    }
}

double FormulaEvaluator::EvaluateDouble(std::string_view formula, const FormulaParameters* parameters) {
    try {
        return FiniteOf(Evaluate(formula, parameters), std::numeric_limits<double>::max());
    } catch (const std::exception& error) {
        DebugLog::WriteEngineError("Formula double evaluation failed: " + std::string(formula) + "\n" +
                                   error.what());
        return 0.0;
    }
}

std::int32_t FormulaEvaluator::EvaluateInt(std::string_view formula, const FormulaParameters* parameters) {
    try {
        const FormulaValue value = Evaluate(formula, parameters);
        // Gives infinity and NaN the "not a finite number" message before ToInt would report a
        // range error. A finite real is rounded, not truncated: 7 / 2 is 3.5 and gives 4.
        if (std::holds_alternative<double>(value)) (void)FiniteOf(value, std::numeric_limits<double>::max());
        return ToInt(value);
    } catch (const std::exception& error) {
        DebugLog::WriteEngineError("Formula int evaluation failed: " + std::string(formula) + "\n" +
                                   error.what());
        return 0;
    }
}
