// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers shared by the file-layer tests: a synthetic save opened through SavedGame, raw byte
// patches at literal offsets, and a check that a write changed exactly the bytes it owns.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "format/saved_game.h"
#include "support/save_builder.h"

namespace oskelin::testing {

using Bytes = std::vector<std::uint8_t>;

// Overwrites bytes of an image at a literal offset.
inline void Put(Bytes& image, FileOffset offset, std::initializer_list<std::uint8_t> values) {
    for (const std::uint8_t v : values) {
        image.at(static_cast<std::size_t>(offset++)) = v;
    }
}

inline void PutText(Bytes& image, FileOffset offset, const std::string& text) {
    for (const char c : text) {
        image.at(static_cast<std::size_t>(offset++)) = static_cast<std::uint8_t>(c);
    }
}

inline std::uint8_t At(const Bytes& image, FileOffset offset) { return image.at(static_cast<std::size_t>(offset)); }

// A save written to a temporary folder and opened for editing.
struct OpenedSave {
    OpenedSave(const Bytes& bytes, const std::string& fileName) : file(bytes, fileName), before(bytes) {
        game.Open(file.Path());
    }

    // The offsets at which the file on disk now differs from the bytes it was created with.
    std::vector<FileOffset> Changes() const { return ChangedOffsets(before, file.Read()); }

    TempSave file;
    Bytes before;
    SavedGame game;
};

inline std::unique_ptr<OpenedSave> OpenRandomSave(FileKind kind, std::uint32_t seed = 7) {
    return std::make_unique<OpenedSave>(SaveBuilder(kind, SaveBuilder::kDefaultSize, seed).Bytes(), SaveFileName(kind));
}

// The offsets first, first + 1, ..., first + count - 1.
inline std::vector<FileOffset> Span(FileOffset first, FileOffset count) {
    std::vector<FileOffset> offsets;
    for (FileOffset i = 0; i < count; ++i) {
        offsets.push_back(first + i);
    }
    return offsets;
}

// Concatenates offset lists.
inline std::vector<FileOffset> Join(std::initializer_list<std::vector<FileOffset>> parts) {
    std::vector<FileOffset> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// A byte value that differs from the given one, so that writing it always shows as a change.
inline std::uint8_t Other(std::uint8_t b) { return static_cast<std::uint8_t>(~b); }

}  // namespace oskelin::testing
