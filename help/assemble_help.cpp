// SPDX-License-Identifier: MIT
// Build step: assembles a folder of help topic files into one help file.
//   varno_help_assemble <folder> <output> [<copy> ...]
#include <cstdio>
#include <string>

#include "core/atomic_file.h"
#include "ui/help_book.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <output> [<copy> ...]\n", argv[0]);
        return 2;
    }
    std::string error;
    // On failure book tests false and the reason is in error, which is printed before anything has
    // been assembled or written.
    auto book = varno::ui::readHelpFolder(argv[1], error);
    if (!book) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const std::string document = varno::ui::assembleHelpBook(*book);
    // One assembled document serves the output and every copy. The first failed save ends the run
    // with status 1, and targets saved earlier in the loop stay written.
    for (int i = 2; i < argc; ++i) {
        // The callback returns true only if the device took the whole document, so a short write
        // is reported as a failure.
        const bool saved = varno::saveFileAtomically(argv[i], [&](varno::ByteDevice& out) {
            return out.write(document.data(), document.size()) == document.size();
        });
        if (!saved) {
            std::fprintf(stderr, "cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
