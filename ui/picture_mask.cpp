// SPDX-License-Identifier: MIT
#include "ui/picture_mask.h"

#include <cctype>
#include <functional>

namespace varno::ui {

// Turns a picture into a tree of nodes and matches texts against that tree. PictureMask's
// constructor runs Parser once, and a malformed picture leaves no tree. check gives the text to a
// new Matcher, which walks the tree and hands along a continuation standing for the rest of the
// picture, so that a choice which fails later on can be taken back. Atoms consume one byte each
// and build the shown text on the way. A path that runs out of text is noted, which is what tells
// a partial text from a refused one.
struct PictureMask::Node {
    enum class Kind {
        Sequence,
        Choice,
        Optional,
        Repeat,
        Digit,
        Letter,
        UpperLetter,
        Any,
        UpperAny,
        Literal
    };
    Kind kind = Kind::Sequence;
    char literal = 0;
    int count = -1; // Repeat: -1 any number of times
    // Optional and Repeat have exactly one child and a Choice at least two; a Sequence may have
    // none and then matches without consuming anything.
    std::vector<std::unique_ptr<Node>> children;
};

namespace {

using Node = PictureMask::Node;
using Kind = Node::Kind;

class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    // Sequences stop in front of ',', ']' and '}' without consuming them, so a stray closer is
    // left over here: "#]" stops at position 1 of 2 and is rejected. An empty picture is valid and
    // matches only the empty text.
    std::unique_ptr<Node> parseAll() {
        auto node = parseChoice();
        if (!node || pos_ != s_.size())
            return nullptr;
        return node;
    }

private:
    // choice := sequence (',' sequence)*
    std::unique_ptr<Node> parseChoice() {
        auto first = parseSequence();
        if (!first)
            return nullptr;
        if (pos_ >= s_.size() || s_[pos_] != ',')
            return first;
        auto choice = std::make_unique<Node>();
        choice->kind = Kind::Choice;
        choice->children.push_back(std::move(first));
        while (pos_ < s_.size() && s_[pos_] == ',') {
            ++pos_;
            // An alternative may be empty: "a," accepts an a or nothing.
            auto next = parseSequence();
            if (!next)
                return nullptr;
            choice->children.push_back(std::move(next));
        }
        return choice;
    }

    std::unique_ptr<Node> parseSequence() {
        auto seq = std::make_unique<Node>();
        seq->kind = Kind::Sequence;
        while (pos_ < s_.size() && s_[pos_] != ',' && s_[pos_] != ']' && s_[pos_] != '}') {
            auto item = parseItem();
            if (!item)
                return nullptr;
            seq->children.push_back(std::move(item));
        }
        return seq;
    }

    // The caller must have checked that a character is left, since the first one is read without a
    // test. Null means a malformed picture and is passed up to parseAll.
    std::unique_ptr<Node> parseItem() {
        const char c = s_[pos_++];
        auto node = std::make_unique<Node>();
        switch (c) {
        case '#':
            node->kind = Kind::Digit;
            return node;
        case '?':
            node->kind = Kind::Letter;
            return node;
        case '&':
            node->kind = Kind::UpperLetter;
            return node;
        case '@':
            node->kind = Kind::Any;
            return node;
        case '!':
            node->kind = Kind::UpperAny;
            return node;
        case ';':
            if (pos_ >= s_.size())
                return nullptr;
            node->kind = Kind::Literal;
            node->literal = s_[pos_++];
            return node;
        case '[':
        case '{': {
            auto inner = parseChoice();
            const char close = c == '[' ? ']' : '}';
            // The inner choice stops at either closer, so this test is what pairs the brackets and
            // rejects "[#}".
            if (!inner || pos_ >= s_.size() || s_[pos_] != close)
                return nullptr;
            ++pos_;
            // A group only bounds its choice, so the inner node takes its place without a wrapper.
            if (c == '{')
                return inner;
            node->kind = Kind::Optional;
            node->children.push_back(std::move(inner));
            return node;
        }
        case '*': {
            int count = -1;
            if (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
                // Reading stops once the count reaches 1000, which keeps it at 9999 or less and
                // clear of overflow. Digits after the star belong to the count, so repeating a
                // digit itself takes a ';': "*3;5" matches 555.
                count = 0;
                while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_])) &&
                       count < 1000)
                    count = count * 10 + (s_[pos_++] - '0');
            }
            if (pos_ >= s_.size() || s_[pos_] == ',' || s_[pos_] == ']' || s_[pos_] == '}')
                return nullptr;
            auto item = parseItem();
            if (!item)
                return nullptr;
            node->kind = Kind::Repeat;
            node->count = count;
            node->children.push_back(std::move(item));
            return node;
        }
        case ']':
        case '}':
        case ',':
            return nullptr;
        default:
            node->kind = Kind::Literal;
            node->literal = c;
            return node;
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

// Backtracking over all ways the picture can consume the text. Reaching the end of the
// text anywhere on a path means the text is the beginning of some match.
class Matcher {
public:
    explicit Matcher(std::string_view text) : text_(text) {}

    using Next = std::function<bool(std::size_t)>;

    // True as soon as one way through node makes next succeed; next receives the position after
    // what node consumed. The continuations built below refer to their callers' locals, which
    // holds because they are only called before match returns.
    bool match(const Node& node, std::size_t pos, const Next& next) {
        switch (node.kind) {
        case Kind::Sequence:
            return sequence(node, 0, pos, next);
        case Kind::Choice:
            for (const auto& child : node.children)
                if (match(*child, pos, next))
                    return true;
            return false;
        case Kind::Optional:
            // The part is tried first and left out second. With "#[#]" and the text "1", the inner
            // digit meets the end and fails, then next(1) succeeds.
            return match(*node.children[0], pos, next) || next(pos);
        case Kind::Repeat:
            return node.count >= 0 ? times(*node.children[0], node.count, pos, next)
                                   : anyTimes(*node.children[0], pos, next);
        default:
            return atom(node, pos, next);
        }
    }

    // Also set on the way to a complete match, as when an optional part is tried at the end of the
    // text, so it means Partial only after match has failed.
    bool reachedEnd = false;
    std::string shownAtEnd;
    std::string shown;

private:
    bool sequence(const Node& seq, std::size_t i, std::size_t pos, const Next& next) {
        if (i == seq.children.size())
            return next(pos);
        return match(*seq.children[i], pos,
                     [&, i](std::size_t p) { return sequence(seq, i + 1, p, next); });
    }

    bool times(const Node& item, int n, std::size_t pos, const Next& next) {
        if (n == 0)
            return next(pos);
        return match(item, pos, [&, n](std::size_t p) { return times(item, n - 1, p, next); });
    }

    // Tries the fewest repeats first: "*#" on "12" calls next at 0 and 1 in vain and succeeds at
    // 2.
    bool anyTimes(const Node& item, std::size_t pos, const Next& next) {
        if (next(pos))
            return true;
        // Only progress counts, so an item that can match nothing cannot loop.
        return match(item, pos,
                     [&, pos](std::size_t p) { return p > pos && anyTimes(item, p, next); });
    }

    bool atom(const Node& node, std::size_t pos, const Next& next) {
        if (pos >= text_.size()) {
            noteEnd();
            return false;
        }
        const unsigned char c = static_cast<unsigned char>(text_[pos]);
        char out = static_cast<char>(c);
        switch (node.kind) {
        case Kind::Digit:
            if (!std::isdigit(c))
                return false;
            break;
        case Kind::Letter:
        case Kind::UpperLetter:
            if (!isLetter(c))
                return false;
            if (node.kind == Kind::UpperLetter)
                out = toUpper(c);
            break;
        case Kind::Any:
            break;
        case Kind::UpperAny:
            out = toUpper(c);
            break;
        case Kind::Literal:
            if (static_cast<char>(c) != node.literal)
                return false;
            break;
        default:
            return false;
        }
        // shown follows the current path, one byte for each position consumed. A path that fails
        // must take its byte back, or the next alternative would start with leftovers.
        shown.push_back(out);
        if (next(pos + 1))
            return true;
        shown.pop_back();
        return false;
    }

    void noteEnd() {
        if (!reachedEnd) {
            reachedEnd = true;
            shownAtEnd = shown;
        }
    }

    // Letters of the Western code page: ASCII and the accented range.
    static bool isLetter(unsigned char c) {
        return std::isalpha(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0x8A || c == 0x8C ||
               c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
    }
    // The offset depends on the range: 0xE9 becomes 0xC9, but 0x9A becomes 0x8A. Bytes without a
    // rule, such as 0xDF, stay as they are, and the result is one byte in each case, so the shown
    // text keeps its length.
    static char toUpper(unsigned char c) {
        if (c < 0x80)
            return static_cast<char>(std::toupper(c));
        if (c >= 0xE0 && c != 0xF7 && c != 0xFF)
            return static_cast<char>(c - 0x20);
        if (c == 0x9A || c == 0x9C || c == 0x9E)
            return static_cast<char>(c - 0x10);
        if (c == 0xFF)
            return static_cast<char>(0x9F);
        return static_cast<char>(c);
    }

    std::string_view text_;
};

} // namespace

// The nodes hold their own copies of the literals, so the caller's buffer is not needed after
// construction.
PictureMask::PictureMask(std::string_view picture)
    : picture_(picture), root_(Parser(picture).parseAll()) {}

// Defaulted here and not in the header, because deleting root_ needs the complete Node.
PictureMask::~PictureMask() = default;
// The mask moved from is left without a tree and then behaves like a malformed one: it accepts
// every text.
PictureMask::PictureMask(PictureMask&&) noexcept = default;
PictureMask& PictureMask::operator=(PictureMask&&) noexcept = default;

// On Refused, shown is left untouched.
PictureMask::Fit PictureMask::check(std::string_view text, std::string* shown) const {
    if (!root_) {
        if (shown)
            *shown = std::string(text);
        return Fit::Complete;
    }
    Matcher m(text);
    std::string completeShown;
    const bool complete = m.match(*root_, 0, [&](std::size_t p) {
        // Turning down a position short of the end sends the matcher back for another way, so a
        // complete match covers the whole text.
        if (p != text.size())
            return false;
        completeShown = m.shown;
        return true;
    });
    if (complete) {
        if (shown)
            *shown = completeShown;
        return Fit::Complete;
    }
    // The empty text is never refused.
    if (m.reachedEnd || text.empty()) {
        // shownAtEnd has the length of the whole text here, so the tail added is empty.
        if (shown)
            *shown = m.shownAtEnd + std::string(text.substr(m.shownAtEnd.size()));
        return Fit::Partial;
    }
    return Fit::Refused;
}

} // namespace varno::ui
