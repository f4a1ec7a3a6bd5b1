// SPDX-License-Identifier: MIT
// The pool folder helper of the Qt-free shell tests, shared with the window tests.
#include "shell/tests/pool_folder.cpp"
