// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The checks dump_fuzz makes of each output, in a file of their own: it is built without the
// fuzzer's coverage hooks and without AddressSanitizer (still with UBSan), because the checks are
// not what the fuzzer explores. Hooked, their passes over each output, some 150 KB for a full
// save, cost more than the dump itself, and their branches would count as new paths in the dump;
// they only read the output strings, which the instrumented code allocated and wrote.

#include <string>

namespace oskelin::dump_checks {

// Exactly one well-formed JSON value.
bool IsJson(const std::string& text);
// Valid UTF-8 throughout.
bool IsUtf8(const std::string& text);

}  // namespace oskelin::dump_checks
