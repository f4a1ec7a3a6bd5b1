// SPDX-License-Identifier: MIT
#pragma once
// Help books without Qt: the topic files of a help folder, the one document they are
// assembled into (VARNO30.HLP, VARTIP.HLP), and looking topics up in it.
//
// A folder holds <number>.html per topic, each an HTML fragment whose first line is
// "<h1>Title</h1>", optionally followed by a line "<!-- keywords: word, word -->", and
// contents.html, the contents page. The assembled document is one HTML page with one
// <section id="topic-N"> per topic (and id="contents"), each closed by a marker comment
// so that fragments may use sections of their own.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varno::ui {

// What the topic list holds when no topic matches the search word.
inline constexpr std::string_view HelpNoMatch = "No topic contains this word.";

struct HelpTopic {
    int number = 0;
    std::string title;
    std::vector<std::string> keywords;
    std::string body; // the fragment as written (title line included)
};

struct HelpBook {
    std::string name; // "VARNO30"
    std::string contents;
    std::vector<HelpTopic> topics; // by number

    const HelpTopic* find(int number) const;
    // Topics whose title or one of whose keywords contains the word (any case), by
    // title; every topic for an empty word.
    std::vector<const HelpTopic*> search(std::string_view word) const;
};

// Title and keywords from a topic file's first lines.
HelpTopic parseTopic(int number, std::string_view html);

// Reads a help folder; nothing (with the reason) when it cannot be read.
std::optional<HelpBook> readHelpFolder(const std::filesystem::path& folder, std::string& error);

// The targets of the links (href="...") of a page, in the order they appear.
std::vector<std::string> helpLinks(std::string_view html);
// Where a link of a help page leads: a topic number, 0 for the contents page ("#contents"),
// nothing when it is no link within the book. Topics are written "#topic-30", "topic-30",
// "30.html" or "#30".
std::optional<int> helpLinkTarget(std::string_view href);

std::string assembleHelpBook(const HelpBook& book);
// Nothing when the text is not an assembled help book.
std::optional<HelpBook> parseHelpBook(std::string_view document);

} // namespace varno::ui
