// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a small synthetic save for the tests that run the built oskelin-dump and oskelin-diff: two
// players, a hero with skills, troops, artifacts and spells, a castle with buildings; with
// --changed, the same save after a turn: more lumber for Alice, a higher attack for her hero and
// two bytes outside every field. Its modification time is set a year back, so that any write by
// the program under test would show in it.

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "support/save_builder.h"

int main(int argc, char** argv) {
    using namespace oskelin;
    const bool changed = argc == 3 && std::string_view(argv[2]) == "--changed";
    if (argc != 2 && !changed) {
        std::fprintf(stderr, "usage: write_sample_save PATH [--changed]\n");
        return 2;
    }
    try {
        const FileKind kind = SplitFileName(std::filesystem::path(argv[1]).filename().string()).Kind;
        testing::SaveBuilder builder(kind);
        builder.Player("Alice", {0}).Player("Bob", {5});
        builder.Castle("Stone", 0, 0).Castle("Marsh", 1, 3);
        const FileOffset h = HeroRecordOffset(0, kind);
        builder.Byte(h + hero_layout::kAttack, changed ? 9 : 7).Byte(h + hero_layout::kArtifacts, 81);
        builder.Word(ResourceBlockOffset(1, kind) + resource_layout::kLumber, changed ? 777 : 10);
        if (changed) {
            builder.Word(900, 0x0201);
        }
        const std::vector<std::uint8_t> bytes = builder.Bytes();
        {
            std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                std::fprintf(stderr, "write_sample_save: cannot write %s\n", argv[1]);
                return 1;
            }
        }
        std::filesystem::last_write_time(argv[1],
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "write_sample_save: %s\n", error.what());
        return 1;
    }
    return 0;
}
