// SPDX-License-Identifier: MIT
#include "install/desktop_entries.h"

#include "install/install_files.h"
#include "install/install_paths.h"

namespace varno::install {

// Backslash, newline, tab and carriage return become two-character escapes, so a value always
// stays on its own line of the entry; other bytes pass unchanged.
std::string desktopStringValue(std::string_view text) {
    std::string value;
    for (const char c : text) {
        switch (c) {
        case '\\':
            value += "\\\\";
            break;
        case '\n':
            value += "\\n";
            break;
        case '\t':
            value += "\\t";
            break;
        case '\r':
            value += "\\r";
            break;
        default:
            value += c;
        }
    }
    return value;
}

// Two layers of escaping, quoting first: a `$` in the path ends up as `\\$`, and one backslash as
// four.
std::string desktopExecArgument(std::string_view path) {
    std::string quoted = "\"";
    for (const char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        // A lone % would start a field code such as %f in Exec, so it is doubled.
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    quoted += '"';
    // Exec is a string value too: its backslashes are escaped once more.
    return desktopStringValue(quoted);
}

std::string desktopEntryText(const DesktopProgram& program, std::string_view folder) {
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n";
    // Name and comment go in unescaped, so they must hold no newline or backslash.
    text += "Name=" + std::string(program.name) + "\n";
    text += "Comment=" + std::string(program.comment) + "\n";
    text += "Exec=" + desktopExecArgument(joinInstallPath(folder, program.program)) + "\n";
    // Path is a plain string value, without Exec's quotes or doubled %.
    text += "Path=" + desktopStringValue(folder) + "\n";
    text += "Icon=" + std::string(IconName) + "\n";
    text += "Terminal=false\n"
            "Categories=Office;\n"
            "Keywords=football;pool;NFL;picks;\n";
    // Desktops match a window's class against this to tie it to its launcher.
    text += "StartupWMClass=" + std::string(program.program) + "\n";
    return text;
}

} // namespace varno::install
