// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "cli/arguments.h"
#include "cli/edit.h"

// The exit status is whatever RunEdit returns after working on the three standard streams.
int main(int argc, char** argv) {
    return oskelin::RunEdit(oskelin::cli::ProgramArguments(argc, argv), std::cin, std::cout, std::cerr);
}
