// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command-line companions' arguments, without the program's name, as UTF-8 on Windows and as
// the system's bytes elsewhere: the file layer takes paths in the same form. For a program's main
// only: on Windows it brings in windows.h.

#include <string>
#include <vector>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>
#endif

namespace oskelin::cli {

#ifdef _WIN32
// Taken from the UTF-16 command line: main's narrow argv holds the arguments in the ANSI code
// page, which cannot hold most file names.
inline std::vector<std::string> ProgramArguments(int, char**) {
    int argc = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    std::vector<std::string> args;
    for (int i = 1; argv != nullptr && i < argc; ++i) {
        const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(static_cast<std::size_t>(bytes > 0 ? bytes : 1), '\0');
        if (bytes > 0) {
            ::WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, arg.data(), bytes, nullptr, nullptr);
        }
        arg.pop_back();  // the terminating zero the conversion counted
        args.push_back(std::move(arg));
    }
    ::LocalFree(argv);
    return args;
}
#else
inline std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}
#endif

}  // namespace oskelin::cli
