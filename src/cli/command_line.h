// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace oskelin::cli {

// What a companion's command line asks for, in the one grammar the companions share: "--help"
// or "-h", "--version", "--json" and files; "--" ends the options and "-" is a file. The first
// help, version or unknown option read decides, as it is met.
struct CommandLine {
    enum class Ask { Run, Help, Version, UnknownOption };
    Ask What = Ask::Run;
    bool Json = false;
    std::vector<std::string> Files;
    std::string Unknown;  // the unknown option
};

inline CommandLine ReadCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            line.Files.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            line.What = CommandLine::Ask::Help;
            return line;
        } else if (arg == "--version") {
            line.What = CommandLine::Ask::Version;
            return line;
        } else if (arg == "--json") {
            line.Json = true;
        } else {
            line.What = CommandLine::Ask::UnknownOption;
            line.Unknown = arg;
            return line;
        }
    }
    return line;
}

}  // namespace oskelin::cli
