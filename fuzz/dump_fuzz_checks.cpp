// SPDX-License-Identifier: GPL-3.0-or-later
#include "dump_fuzz_checks.h"

#include "support/json_check.h"

namespace oskelin::dump_checks {

// Passes both checks on to the shared test helpers; without the testing:: qualifier each function
// would call itself endlessly.
bool IsJson(const std::string& text) { return testing::IsJson(text); }
bool IsUtf8(const std::string& text) { return testing::IsUtf8(text); }

}  // namespace oskelin::dump_checks
