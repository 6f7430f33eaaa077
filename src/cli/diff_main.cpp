// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "cli/arguments.h"
#include "cli/diff.h"

// Passes the arguments and standard streams to RunDiff and returns its status.
int main(int argc, char** argv) {
    return oskelin::RunDiff(oskelin::cli::ProgramArguments(argc, argv), std::cout, std::cerr);
}
