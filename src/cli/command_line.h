// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace oskelin::cli {

// What a companion's command line asks for, in the one grammar the companions share: "--help"
// or "-h", "--version", "--json", the companion's own options (`own`, such as "--recipe") and
// files; "--" ends the options and "-" is a file. The first help, version or unknown option read
// decides, as it is met.
struct CommandLine {
    enum class Ask { Run, Help, Version, UnknownOption };
    Ask What = Ask::Run;
    bool Json = false;
    std::vector<std::string> Own;  // the companion's own options given, in their order
    std::vector<std::string> Files;
    std::string Unknown;  // the unknown option

    bool Has(std::string_view option) const {
        for (const std::string& given : Own) {
            if (given == option) {
                return true;
            }
        }
        return false;
    }
};

inline CommandLine ReadCommandLine(const std::vector<std::string>& args,
                                   const std::vector<std::string_view>& own = {}) {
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
        } else if (std::find(own.begin(), own.end(), arg) != own.end()) {
            line.Own.push_back(arg);
        } else {
            line.What = CommandLine::Ask::UnknownOption;
            line.Unknown = arg;
            return line;
        }
    }
    return line;
}

// What sets a companion apart in answering its command line: its name, version and usage, and
// the exit statuses of a printed help or version, of a standard output that could not be
// written, and of a usage error.
struct Companion {
    std::string_view Name;  // "oskelin-dump"
    std::string_view Version;
    std::string_view Usage;
    int Answered = 0;
    int OutputFailed = 1;
    int UsageFailed = 2;
};

// The message on standard error after the companion's name, then the usage; the usage error's
// status.
inline int UsageError(const Companion& companion, std::ostream& err, const std::string& message) {
    err << companion.Name << ": " << message << "\n" << companion.Usage;
    return companion.UsageFailed;
}

// Answers a command line that asks for help or the version, or holds an unknown option, as every
// companion does, and gives the exit status; nothing when it asks the companion to run.
inline std::optional<int> AnswerWithoutRunning(const Companion& companion, const CommandLine& line, std::ostream& out,
                                               std::ostream& err) {
    switch (line.What) {
        case CommandLine::Ask::Help:
            out << companion.Usage;
            break;
        case CommandLine::Ask::Version:
            out << companion.Name << " " << companion.Version << "\n";
            break;
        case CommandLine::Ask::UnknownOption:
            return UsageError(companion, err, "unknown option " + line.Unknown);
        case CommandLine::Ask::Run:
            return std::nullopt;
    }
    return out ? companion.Answered : companion.OutputFailed;
}

}  // namespace oskelin::cli
