// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <string>
#include <vector>

#include "cli/dump.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>

namespace {

// The arguments as UTF-8, taken from the UTF-16 command line: main's narrow argv holds them in
// the ANSI code page, which cannot hold most file names. The file layer takes UTF-8 paths.
std::vector<std::string> Arguments() {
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

}  // namespace

int main() { return oskelin::RunDump(Arguments(), std::cout, std::cerr); }
#else
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return oskelin::RunDump(args, std::cout, std::cerr);
}
#endif
