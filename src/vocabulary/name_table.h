// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oskelin {

// The text shown for a code that a table does not hold, such as "Unknown (code 200)".
std::string UnknownCodeName(int code);

// A fixed code-to-name table of the game's vocabulary. Codes run from FirstCode() without gaps;
// a list filled from Names() in order therefore has the code FirstCode() + position.
// Every table holds all its names from its construction: nothing is filled later.
class NameTable {
public:
    int FirstCode() const { return firstCode_; }
    int Size() const { return static_cast<int>(names_.size()); }
    bool Holds(int code) const { return code >= firstCode_ && code < firstCode_ + Size(); }
    // The name of a code, or UnknownCodeName for a code outside the table.
    std::string NameOf(int code) const;
    const std::vector<std::string>& Names() const { return names_; }

protected:
    explicit NameTable(int firstCode) : firstCode_(firstCode) {}
    void Store(const std::string_view* names, std::size_t count);

private:
    int firstCode_;
    std::vector<std::string> names_;
};

}  // namespace oskelin
