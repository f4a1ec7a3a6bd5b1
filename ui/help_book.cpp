// SPDX-License-Identifier: MIT
#include "ui/help_book.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace varno::ui {

namespace {

// Reads topic fragments from a folder, joins them into one HTML document, and takes such a
// document apart again into the same HelpBook structure. readHelpFolder hands each numbered file
// to parseTopic and sorts the result; assembleHelpBook writes the book out and parseHelpBook reads
// it back. Those two depend on the same marker, section tags, line breaks and attribute escaping,
// so a change to the written form needs the matching change in the reader. Lookup and link parsing
// work on the finished book and its pages.
constexpr std::string_view BookMarker = "<meta name=\"varno-help\" content=\"1\">";
constexpr std::string_view KeywordsOpen = "<!-- keywords:";

// Text that is empty or all whitespace gives an empty string. Both positions found are inclusive,
// hence the + 1 in the length.
std::string trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos)
        return {};
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

std::string lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values other than EOF, so each char goes through
    // unsigned char first.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The ampersand is escaped too, so that a title which literally contains "&lt;" comes back
// unchanged from unescapeAttribute.
std::string escapeAttribute(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string unescapeAttribute(std::string_view s) {
    std::string out(s);
    // "&amp;" must stay last. "&amp;lt;" stands for the text "&lt;"; were the ampersand decoded
    // first, the next pass would turn it into "<".
    const std::pair<std::string_view, char> entities[] = {
        {"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
    for (const auto& [entity, c] : entities) {
        std::size_t at = 0;
        while ((at = out.find(entity, at)) != std::string::npos) {
            out.replace(at, entity.size(), 1, c);
            // Steps past the character just written, so that a decoded ampersand cannot start
            // another entity: "&amp;amp;" becomes "&amp;" and stays so.
            ++at;
        }
    }
    return out;
}

// Drops whatever lies between angle brackets and keeps the rest: "<h1>Using <b>maps</b>" gives
// "Using maps".
std::string stripTags(std::string_view s) {
    std::string out;
    bool inTag = false;
    for (char c : s) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            out += c;
    }
    return trim(out);
}

std::vector<std::string> splitKeywords(std::string_view list) {
    std::vector<std::string> words;
    std::size_t start = 0;
    // The bound includes size() because a trailing comma leaves start exactly there; substr then
    // yields an empty word, which is skipped. "a, ,b," gives "a" and "b".
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        std::string word = trim(list.substr(
            start, comma == std::string_view::npos ? list.size() - start : comma - start));
        if (!word.empty())
            words.push_back(word);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return words;
}

// Words from splitKeywords are non-empty and hold no comma, so splitting the joined text again
// returns the same list.
std::string joinKeywords(const std::vector<std::string>& words) {
    std::string out;
    for (const auto& w : words)
        out += (out.empty() ? "" : ", ") + w;
    return out;
}

bool readWhole(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    // An empty file counts as read: inserting no characters sets the fail bit of the string
    // stream, not the bad bit of the file.
    return !in.bad();
}

// The value of attribute name="..." inside one tag.
std::string attribute(std::string_view tag, std::string_view name) {
    // The name is matched as plain text, so "title" would also match inside "data-title". Callers
    // pass the full attribute name, and id comes first in the tag.
    const std::string key = std::string(name) + "=\"";
    std::size_t at = tag.find(key);
    if (at == std::string_view::npos)
        return {};
    at += key.size();
    // Values are written by escapeAttribute and hold no bare quote, so the next quote ends the
    // value.
    std::size_t end = tag.find('"', at);
    return end == std::string_view::npos ? std::string()
                                         : unescapeAttribute(tag.substr(at, end - at));
}

// Shared by the writer and the reader. The id in the marker tells a topic's end from a plain
// </section> inside its fragment.
std::string endMarker(std::string_view id) {
    return "</section><!-- end " + std::string(id) + " -->";
}

} // namespace

// The pointer refers into topics and is valid until that vector changes or the book goes away.
const HelpTopic* HelpBook::find(int number) const {
    for (const auto& t : topics)
        if (t.number == number)
            return &t;
    return nullptr;
}

// Matches parts of words: "port" finds a topic titled "Export". The pointers refer into topics, as
// with find().
std::vector<const HelpTopic*> HelpBook::search(std::string_view word) const {
    const std::string needle = lower(trim(word));
    std::vector<const HelpTopic*> found;
    for (const auto& t : topics) {
        bool hit = needle.empty() || lower(t.title).find(needle) != std::string::npos;
        for (const auto& k : t.keywords)
            hit = hit || lower(k).find(needle) != std::string::npos;
        if (hit)
            found.push_back(&t);
    }
    // The stable sort leaves topics whose titles differ only in case in the order they have in
    // topics.
    std::stable_sort(found.begin(), found.end(), [](const HelpTopic* a, const HelpTopic* b) {
        return lower(a->title) < lower(b->title);
    });
    return found;
}

HelpTopic parseTopic(int number, std::string_view html) {
    HelpTopic topic;
    topic.number = number;
    topic.body = std::string(html);
    // The tag is searched without its ">", so that a heading with attributes is found too;
    // stripTags removes the opening tag from the slice.
    std::size_t h1 = html.find("<h1");
    if (h1 != std::string_view::npos) {
        std::size_t close = html.find("</h1>", h1);
        if (close != std::string_view::npos)
            topic.title = stripTags(html.substr(h1, close - h1));
    }
    // Both the heading and the keyword comment are optional, and an unclosed one is treated as
    // absent.
    std::size_t k = html.find(KeywordsOpen);
    if (k != std::string_view::npos) {
        std::size_t end = html.find("-->", k);
        if (end != std::string_view::npos)
            topic.keywords =
                splitKeywords(html.substr(k + KeywordsOpen.size(), end - k - KeywordsOpen.size()));
    }
    if (topic.title.empty())
        topic.title = "Topic " + std::to_string(number);
    return topic;
}

std::optional<HelpBook> readHelpFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        error = "no help folder " + folder.string();
        return std::nullopt;
    }
    HelpBook book;
    book.name = folder.filename().string();
    // If the folder cannot be opened, the iterator equals the end at once and the loop is skipped;
    // ec then reports the failure below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const auto& path = entry.path();
        if (path.extension() != ".html")
            continue;
        const std::string stem = path.stem().string();
        std::string text;
        if (!readWhole(path, text)) {
            error = "cannot read " + path.string();
            return std::nullopt;
        }
        // Handled before the number is parsed, since this stem would otherwise be rejected as not
        // numeric.
        if (stem == "contents") {
            book.contents = text;
            continue;
        }
        int number = 0;
        auto [end, rc] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
        // The whole stem must be used up: for "30b", from_chars reads 30 and stops at the "b", and
        // the folder is refused.
        if (rc != std::errc() || end != stem.data() + stem.size()) {
            error = "topic file not named by its number: " + path.string();
            return std::nullopt;
        }
        book.topics.push_back(parseTopic(number, text));
    }
    if (ec) {
        error = "cannot list " + folder.string();
        return std::nullopt;
    }
    // Directory iteration has no specified order, so sorting is what makes the topic order, and
    // the assembled document, repeatable.
    std::sort(book.topics.begin(), book.topics.end(),
              [](const HelpTopic& a, const HelpTopic& b) { return a.number < b.number; });
    return book;
}

std::vector<std::string> helpLinks(std::string_view html) {
    constexpr std::string_view Open = "href=\"";
    std::vector<std::string> links;
    std::size_t at = 0;
    while ((at = html.find(Open, at)) != std::string_view::npos) {
        at += Open.size();
        std::size_t end = html.find('"', at);
        // A value without a closing quote ends the scan; the links found before it are kept.
        if (end == std::string_view::npos)
            break;
        links.push_back(unescapeAttribute(html.substr(at, end - at)));
        at = end + 1;
    }
    return links;
}

std::optional<int> helpLinkTarget(std::string_view href) {
    std::string_view target = href;
    if (std::size_t hash = target.rfind('#'); hash != std::string_view::npos)
        target.remove_prefix(hash + 1);
    constexpr std::string_view TopicPrefix = "topic-", PageSuffix = ".html";
    if (target.starts_with(TopicPrefix))
        target.remove_prefix(TopicPrefix.size());
    else if (target.ends_with(PageSuffix))
        target.remove_suffix(PageSuffix.size());
    if (target == "contents")
        return 0;
    int number = 0;
    auto [end, rc] = std::from_chars(target.data(), target.data() + target.size(), number);
    // Zero is refused here because 0 as a result already means the contents page.
    if (target.empty() || rc != std::errc() || end != target.data() + target.size() || number <= 0)
        return std::nullopt;
    return number;
}

std::string assembleHelpBook(const HelpBook& book) {
    std::string out = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">";
    out += BookMarker;
    out += "<title>" + escapeAttribute(book.name) + "</title></head><body>\n";
    out += "<section id=\"contents\">\n" + book.contents + "\n" + endMarker("contents") + "\n";
    for (const auto& t : book.topics) {
        const std::string id = "topic-" + std::to_string(t.number);
        // Escaping ">" matters to the reader as well: it takes the first ">" followed by a line
        // break as the end of this tag.
        out += "<section id=\"" + id + "\" data-title=\"" + escapeAttribute(t.title) +
               "\" data-keywords=\"" + escapeAttribute(joinKeywords(t.keywords)) + "\">\n";
        // The line break before the marker is framing and not part of the body; parseHelpBook
        // removes it again.
        out += t.body + "\n" + endMarker(id) + "\n";
    }
    out += "</body></html>\n";
    return out;
}

std::optional<HelpBook> parseHelpBook(std::string_view doc) {
    if (doc.find(BookMarker) == std::string_view::npos)
        return std::nullopt;
    HelpBook book;
    std::size_t t0 = doc.find("<title>"), t1 = doc.find("</title>");
    // 7 is the length of "<title>".
    if (t0 != std::string_view::npos && t1 != std::string_view::npos && t1 > t0)
        book.name = unescapeAttribute(doc.substr(t0 + 7, t1 - t0 - 7));
    std::size_t at = 0;
    while ((at = doc.find("<section id=\"", at)) != std::string_view::npos) {
        std::size_t tagEnd = doc.find(">\n", at);
        if (tagEnd == std::string_view::npos)
            return std::nullopt;
        const std::string_view tag = doc.substr(at, tagEnd - at);
        const std::string id = attribute(tag, "id");
        // The leading line break belongs to the marker, so an empty body is found directly at
        // bodyStart and comes back empty.
        const std::string marker = "\n" + endMarker(id);
        std::size_t bodyStart = tagEnd + 2;
        std::size_t bodyEnd = doc.find(marker, bodyStart);
        // One section without its end marker rejects the whole document, so no partly read book is
        // returned.
        if (bodyEnd == std::string_view::npos)
            return std::nullopt;
        const std::string body(doc.substr(bodyStart, bodyEnd - bodyStart));
        if (id == "contents") {
            book.contents = body;
        } else if (id.rfind("topic-", 0) == 0) {
            HelpTopic topic;
            // 6 is the length of "topic-".
            if (std::from_chars(id.data() + 6, id.data() + id.size(), topic.number).ec !=
                std::errc())
                return std::nullopt;
            topic.title = attribute(tag, "data-title");
            topic.keywords = splitKeywords(attribute(tag, "data-keywords"));
            topic.body = body;
            book.topics.push_back(std::move(topic));
        }
        // Continuing behind the marker keeps sections inside a fragment from being read as topics.
        at = bodyEnd + marker.size();
    }
    return book;
}

} // namespace varno::ui
