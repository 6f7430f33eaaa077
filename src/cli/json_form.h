// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "records/save_view.h"

namespace oskelin::dump {

// Appends the JSON form of the view to `out`: one object, two spaces of indent per level, keys
// always present in the same order; an object of plain values (a code and its name, a slot)
// stands on one line. README.md documents the shape. The first key, "format", names the shape:
// it grows when a key changes meaning or goes, so that scripts can tell the shapes apart.
inline constexpr int kJsonFormat = 1;
void WriteJson(std::string& out, const SaveView& view);

}  // namespace oskelin::dump
