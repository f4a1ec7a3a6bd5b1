// SPDX-License-Identifier: MIT
// make_medium FOLDER NAME=FILE...: fills the distribution medium with every file the
// installer copies, each given by its name on the medium, the ones the medium keeps
// compressed in the installer's compressed format.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "install/error_codes.h"
#include "install/install_file_system.h"
#include "install/install_files.h"
#include "install/install_paths.h"
#include "install/lz_compress.h"

namespace {

// Builds the medium's folder from a table of files and a command line that says where each one
// lies. main first gathers the NAME=FILE arguments into a map, then walks InstallFiles, reads each
// source whole with readWhole, compresses it where the table asks for that, and writes it under
// its name on the medium. The first failure ends the run and leaves the files already written in
// place.
bool readWhole(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    bytes = all.str();
    // Asks in, not all: an empty file makes the insertion fail on all alone and still counts as
    // read.
    return in.good() || in.eof();
}

} // namespace

int main(int argc, char** argv) {
    using namespace varno::install;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER NAME=FILE...\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    std::map<std::string, std::string> given;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto equals = arg.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "%s: %s is not NAME=FILE\n", argv[0], argv[i]);
            return 2;
        }
        // Splits at the first =, so a path may contain more of them; a repeated name keeps its
        // last path.
        given[arg.substr(0, equals)] = arg.substr(equals + 1);
    }
    const auto files = makeSystemFileSystem();
    if (files->makeDirectory(folder) != Found) {
        std::fprintf(stderr, "%s: cannot make %s\n", argv[0], folder.c_str());
        return 1;
    }
    // Arguments naming nothing in the table are ignored, while a table entry without an argument
    // is an error.
    for (const InstallFile& file : InstallFiles) {
        const auto source = given.find(std::string(file.name));
        std::string bytes;
        if (source == given.end() || !readWhole(source->second, bytes)) {
            std::fprintf(stderr, "%s: no file for %s\n", argv[0], std::string(file.name).c_str());
            return 1;
        }
        if (file.compressedOnMedium)
            bytes = compressLz(bytes);
        const std::string target = joinInstallPath(folder, file.name);
        auto out = files->createBeside(target, source->second);
        if (!out || !out->write(bytes.data(), bytes.size()) || !out->commit()) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], target.c_str());
            return 1;
        }
    }
    return 0;
}
