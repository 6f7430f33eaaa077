// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "format/record_field.h"
#include "format/saved_game.h"

namespace oskelin {

// A player's 28-byte resource block, relative to its start B. The block lies inside the
// player's kingdom entry (848 for player 1 of a regular save). The six resources lie 4 bytes
// apart but only their low word is used; bytes +2..3, +6..7, ... +22..23 are never touched.
namespace resource_layout {
inline constexpr FileOffset kInKingdomEntry = 142;  // B is the kingdom entry + 142
inline constexpr FileOffset kLumber = 0;            // word
inline constexpr FileOffset kMercury = 4;           // word
inline constexpr FileOffset kOre = 8;               // word
inline constexpr FileOffset kSulfur = 12;           // word
inline constexpr FileOffset kCrystal = 16;          // word
inline constexpr FileOffset kGems = 20;             // word
inline constexpr FileOffset kGold = 24;             // dword, +24 to +27
inline constexpr FileOffset kBlockSize = 28;

// The seven resources in block order, with the names the windows show, the dump's keys, the
// editor's limits and the captions of its boxes.
// clang-format off
inline constexpr RecordField kFields[] = {
    {QT_TRANSLATE_NOOP("RecordField", "Lumber"),  "lumber",  kLumber,  2, 1, Holds::Signed, CodeTable::None, FieldLimits{0, 32000},
     {}, QT_TRANSLATE_NOOP("oskelin::ResourceEditor", "Lumber:")},
    {QT_TRANSLATE_NOOP("RecordField", "Mercury"), "mercury", kMercury, 2, 1, Holds::Signed, CodeTable::None, FieldLimits{0, 32000},
     {}, QT_TRANSLATE_NOOP("oskelin::ResourceEditor", "Mercury:")},
    {QT_TRANSLATE_NOOP("RecordField", "Ore"),     "ore",     kOre,     2, 1, Holds::Signed, CodeTable::None, FieldLimits{0, 32000},
     {}, QT_TRANSLATE_NOOP("oskelin::ResourceEditor", "Ore:")},
    {QT_TRANSLATE_NOOP("RecordField", "Sulfur"),  "sulfur",  kSulfur,  2, 1, Holds::Signed, CodeTable::None, FieldLimits{0, 32000},
     {}, QT_TRANSLATE_NOOP("oskelin::ResourceEditor", "Sulfur:")},
    {QT_TRANSLATE_NOOP("RecordField", "Crystal"), "crystal", kCrystal, 2, 1, Holds::Signed, CodeTable::None, FieldLimits{0, 32000},
     {}, QT_TRANSLATE_NOOP("oskelin::ResourceEditor", "Crystal:")},
    {QT_TRANSLATE_NOOP("RecordField", "Gems"),    "gems",    kGems,    2, 1, Holds::Signed, CodeTable::None, FieldLimits{0, 32000},
     QT_TRANSLATE_NOOP("RecordField", "Gem"), QT_TRANSLATE_NOOP("oskelin::ResourceEditor", "Gems:")},
    {QT_TRANSLATE_NOOP("RecordField", "Gold"),    "gold",    kGold,    4, 1, Holds::Signed, CodeTable::None, FieldLimits{0, 1000000},
     {}, QT_TRANSLATE_NOOP("oskelin::ResourceEditor", "Gold:")},
};
// clang-format on
static_assert(InFileOrder(kFields));
}  // namespace resource_layout

// The resources as numbers; each fits its field's width (kResourceFields).
struct KingdomResources {
    // The six words, then the gold dword.
    std::int32_t Lumber = 0, Mercury = 0, Ore = 0, Sulfur = 0, Crystal = 0, Gems = 0;
    std::int32_t Gold = 0;

    bool operator==(const KingdomResources&) const = default;
};

// The resources with the fields that keep them, in block order, which is also the editor's.
using ResourceField = MemberField<KingdomResources>;
inline constexpr ResourceField kResourceFields[] = {
    {&KingdomResources::Lumber, &resource_layout::kFields[0]},
    {&KingdomResources::Mercury, &resource_layout::kFields[1]},
    {&KingdomResources::Ore, &resource_layout::kFields[2]},
    {&KingdomResources::Sulfur, &resource_layout::kFields[3]},
    {&KingdomResources::Crystal, &resource_layout::kFields[4]},
    {&KingdomResources::Gems, &resource_layout::kFields[5]},
    {&KingdomResources::Gold, &resource_layout::kFields[6]},
};

FileOffset ResourceBlockOffset(int playerNumber, FileKind kind);
// The player's whole block: what the editor may touch, an Update of the resources rewrites and
// the comparison reads.
ByteRange ResourceBlockSpan(int playerNumber, FileKind kind);
// Whether the player's whole block lies inside the file.
bool ResourceBlockFits(const SavedGame& game, int playerNumber);

KingdomResources ReadKingdomResources(const SavedGame& game, int playerNumber);
void WriteKingdomResources(SavedGame& game, int playerNumber, const KingdomResources& values);

}  // namespace oskelin
