// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "cli/arguments.h"
#include "cli/check.h"

// Passes the program's arguments and standard streams to RunCheck and returns its status.
int main(int argc, char** argv) {
    return oskelin::RunCheck(oskelin::cli::ProgramArguments(argc, argv), std::cout, std::cerr);
}
