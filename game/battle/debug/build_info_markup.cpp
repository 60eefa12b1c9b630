/*
 * Turns a short markup text into a tree of MarkupNode values by recursive descent, in one pass
 * from left to right. BuildInfoMarkup::Parse checks the size first, then a Reader walks the text
 * with a single cursor, pos_, which each helper leaves just behind what it consumed. A syntax
 * failure is thrown as MarkupError from any depth and becomes an empty result with a message at
 * the catch in Parse. The finished tree owns its strings and is searched with MarkupNode::Find.
 */
#include "game/battle/debug/build_info_markup.h"

#include <stdexcept>

namespace {

class MarkupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps only a view, so the text must outlive the reader. pos_ is never set back, which makes a
// Reader good for one Document call.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    MarkupNode Document() {
        SkipMisc(true);
        if (!Peek('<')) throw MarkupError("no root element");
        MarkupNode root = Element(1);
        SkipMisc(false);
        if (pos_ != text_.size()) throw MarkupError("text after the root element");
        return root;
    }

private:
    bool Peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    // At the end of the text substr gives an empty view and the answer is false. pos_ must not
    // pass the size, or substr throws std::out_of_range, which Parse does not catch.
    bool StartsWith(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    static bool IsNameChar(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.' || c == ':';
    }

    void SkipSpace() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    }

    void SkipPast(std::string_view end, const char* what) {
        const size_t found = text_.find(end, pos_);
        if (found == std::string_view::npos) throw MarkupError(std::string("unterminated ") + what);
        pos_ = found + end.size();
    }

    // Whitespace, comments and (before the root) the declaration.
    void SkipMisc(bool prolog) {
        // Loops because whitespace and comments can alternate in any number.
        for (;;) {
            SkipSpace();
            if (StartsWith("<!--")) {
                SkipPast("-->", "comment");
            } else if (prolog && StartsWith("<?")) {
                SkipPast("?>", "declaration");
            } else {
                return;
            }
        }
    }

    std::string Name() {
        const size_t start = pos_;
        while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
        if (pos_ == start) throw MarkupError("an element has no name");
        return std::string(text_.substr(start, pos_ - start));
    }

    // Attributes are read past, quotes respected; answers whether the tag closed itself.
    bool TagEnd() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            // A quoted value is jumped over whole, so a '>' inside it does not end the tag: <a
            // b="x>y"> ends at the last '>'.
            if (c == '"' || c == '\'') {
                const size_t close = text_.find(c, pos_ + 1);
                if (close == std::string_view::npos) throw MarkupError("unterminated attribute value");
                pos_ = close + 1;
            } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '>') {
                pos_ += 2;
                return true;
            } else if (c == '>') {
                ++pos_;
                return false;
            } else if (c == '<') {
                throw MarkupError("'<' inside a tag");
            } else {
                ++pos_;
            }
        }
        throw MarkupError("unterminated tag");
    }

    void Entity(std::string& out) {
        static constexpr std::pair<std::string_view, char> kEntities[] = {
            {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
        for (const auto& [name, c] : kEntities) {
            if (StartsWith(name)) {
                out.push_back(c);
                pos_ += name.size();
                return;
            }
        }
        // A bare '&' and a numeric reference such as &#65; both end here, as only the five names
        // are known.
        throw MarkupError("unknown entity");
    }

    MarkupNode Element(int depth) {
        // The root has depth 1, so 16 levels pass and a 17th throws. This bounds the recursion
        // here and in Find.
        if (depth > BuildInfoMarkup::kMaxDepth) throw MarkupError("elements nested too deep");
        ++pos_;  // '<'
        MarkupNode node;
        node.Name = Name();
        if (TagEnd()) return node;
        for (;;) {
            if (pos_ >= text_.size()) throw MarkupError("unterminated element " + node.Name);
            const char c = text_[pos_];
            if (c == '&') {
                Entity(node.Text);
            } else if (c != '<') {
                // Text around children runs together with its whitespace kept: <a>x<b/>y</a> gives
                // "xy" for a.
                node.Text.push_back(c);
                ++pos_;
            } else if (StartsWith("<!--")) {
                // Must be tested before the "<!" branch below, which would reject comments as
                // unsupported.
                SkipPast("-->", "comment");
            } else if (StartsWith("</")) {
                pos_ += 2;
                if (Name() != node.Name) throw MarkupError("mismatched end tag of " + node.Name);
                SkipSpace();
                if (!Peek('>')) throw MarkupError("unterminated end tag");
                ++pos_;
                return node;
            } else if (StartsWith("<!") || StartsWith("<?")) {
                throw MarkupError("unsupported markup");
            } else {
                node.Children.push_back(Element(depth + 1));
            }
        }
    }

    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

const MarkupNode* MarkupNode::Find(std::string_view name) const {
    // Searches parents before children and earlier siblings first. The pointer leads into this
    // tree and is valid only while the tree lives unchanged.
    if (Name == name) return this;
    for (const MarkupNode& child : Children)
        if (const MarkupNode* found = child.Find(name)) return found;
    return nullptr;
}

std::optional<MarkupNode> BuildInfoMarkup::Parse(std::string_view text, std::string* error) {
    if (text.size() > kMaxBytes) {
        if (error) *error = "the markup is larger than " + std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    try {
        return Reader(text).Document();
    } catch (const MarkupError& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}
