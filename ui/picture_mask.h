// SPDX-License-Identifier: MIT
#pragma once
// Picture masks for edit fields, without Qt: a picture describes the texts a field
// accepts, and a typed text is either a complete match, the beginning of one, or
// refused (the keystroke that made it is not taken).
//
//   #  a digit            ?  a letter           &  a letter, shown in capitals
//   @  any character      !  any character, shown in capitals
//   ;c the character c itself     *n item: n times     * item: any number of times
//   [ ]  optional part    { }  group     a,b  either a or b (inside [ ] or { } or at top)
//   any other character stands for itself
//
// "#[#][.][{0,5}]": one or two digits, optionally a point, optionally a 0 or 5.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace varno::ui {

class PictureMask {
public:
    enum class Fit { Complete, Partial, Refused };

    explicit PictureMask(std::string_view picture);
    ~PictureMask();
    PictureMask(PictureMask&&) noexcept;
    PictureMask& operator=(PictureMask&&) noexcept;

    // False when the picture itself is malformed (unbalanced brackets, a trailing ';',
    // a count without an item); such a mask refuses nothing.
    bool valid() const { return root_ != nullptr; }
    const std::string& picture() const { return picture_; }

    // How the text fits; when it fits (completely or partly) and shown is given, the
    // text as the field shows it (letters of & and ! in capitals).
    Fit check(std::string_view text, std::string* shown = nullptr) const;
    bool isComplete(std::string_view text) const { return check(text) == Fit::Complete; }

    struct Node;

private:
    std::string picture_;
    std::unique_ptr<Node> root_;
};

} // namespace varno::ui
