// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A saved game with castles of known content, opened in the castle editor through the editor
// session every editor's tests share.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <vector>

#include "editors/castle/castle_editor.h"
#include "support/editor_session.h"
#include "support/gui_driver.h"
#include "support/save_builder.h"
#include "ui/choice_box.h"
#include "ui/spin_button.h"

namespace oskelin::testing {

// What a fixture castle's record holds in the fields the editor reads.
struct CastleFields {
    std::uint8_t Type = 0;
    std::array<std::uint8_t, kGarrisonSlots> Codes{};
    std::array<std::int16_t, kGarrisonSlots> Counts{};
    std::uint16_t Buildings = 0;
    std::uint16_t Dwellings = 0;
    std::uint8_t Level = 0;
};

inline void WriteCastleFields(SaveBuilder& save, int castleId, const CastleFields& fields) {
    const FileOffset s = CastleRecordOffset(castleId, save.Kind());
    save.Byte(s + castle_layout::kType, fields.Type);
    for (int n = 0; n < kGarrisonSlots; ++n) {
        save.Byte(s + castle_layout::kGarrisonCodes + n, fields.Codes[static_cast<std::size_t>(n)]);
        save.Word(s + castle_layout::kGarrisonCounts + 2 * n, fields.Counts[static_cast<std::size_t>(n)]);
    }
    save.Word(s + castle_layout::kBuildingFlags, static_cast<std::int16_t>(fields.Buildings));
    save.Word(s + castle_layout::kDwellingFlags, static_cast<std::int16_t>(fields.Dwellings));
    save.Byte(s + castle_layout::kMageGuildLevel, fields.Level);
}

// A save of one player, "Morwen", who owns every castle given, named "Castle0", "Castle1"...
inline SaveBuilder CastleSave(FileKind kind, const std::vector<CastleFields>& castles) {
    SaveBuilder save(kind);
    save.Player("Morwen");
    for (std::size_t id = 0; id < castles.size(); ++id) {
        save.Castle("Castle" + std::to_string(id), 0, castles[id].Type);
    }
    for (std::size_t id = 0; id < castles.size(); ++id) {
        WriteCastleFields(save, static_cast<int>(id), castles[id]);
    }
    return save;
}

enum Types { Knight = 0, Barbarian, Sorceress, Warlock, Wizard, Necromancer };

// A Knight castle with a tidy record: two garrison rows, a mage guild of level 2, a tavern and a
// farm, dwellings 1 and 2.
inline CastleFields PlainKnight() {
    CastleFields c;
    c.Type = Knight;
    c.Codes = {11, 48, 7, 200, 0};  // Goblin, Zombies; the empty rows hold leftovers
    c.Counts = {12, 500, 0, 0, 0};
    c.Buildings = 0x0805;
    c.Dwellings = 0x0018;
    c.Level = 2;
    return c;
}

// The castle editor over a CastleSave; castles belong to player 1.
class CastleSession : public EditorSession<CastleEditor> {
public:
    using EditorSession::EditorSession;

    // Hands a castle to the editor as the outline's double click does, and shows the editor.
    CastleEditor& Open(int castleId) { return Show(CastleTarget(castleId, 1)); }

    CastleEditor& Form() { return Editor(); }
    FileOffset Record(int castleId) const {
        return State().Scan.Castles.Entries.at(static_cast<std::size_t>(castleId)).Offset;
    }

    ChoiceBox* Slot(int n) { return Get<ChoiceBox>(QStringLiteral("Slot(%1)").arg(n)); }
    QLineEdit* Amount(int n) { return Get<QLineEdit>(QStringLiteral("SlotAmt(%1)").arg(n)); }
    QCheckBox* Box(int b) { return Get<QCheckBox>(QStringLiteral("Bld(%1)").arg(b)); }
    QRadioButton* Type(int k) { return Get<QRadioButton>(QStringLiteral("CastleType(%1)").arg(k)); }
    QLineEdit* MageLevel() { return Get<QLineEdit>(QStringLiteral("MageLevelTextBox")); }
    QAbstractButton* Button(const char* name) { return Get<QAbstractButton>(QString::fromLatin1(name)); }

    // The checked building boxes, in box order.
    std::vector<int> CheckedBoxes() {
        std::vector<int> checked;
        for (int b = 0; b < 27; ++b) {
            if (Box(b)->isChecked()) {
                checked.push_back(b);
            }
        }
        return checked;
    }

    // The changed offsets, relative to a castle's record start.
    std::vector<FileOffset> ChangedInRecord(int castleId) const { return ChangedFrom(Record(castleId)); }
    std::uint8_t ByteAt(FileOffset offset) const { return Now().at(static_cast<std::size_t>(offset)); }
    std::uint16_t WordAt(FileOffset offset) const {
        const std::vector<std::uint8_t> now = Now();
        const auto at = static_cast<std::size_t>(offset);
        return static_cast<std::uint16_t>(now.at(at) | (now.at(at + 1) << 8));
    }
};

// Clicks a check box or option button on its indicator, as a user does.
inline void ClickIndicator(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

inline void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

}  // namespace oskelin::testing
