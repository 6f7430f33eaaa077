#pragma once

// A saved game with castles of known content, opened in the castle editor the way the main
// window opens it: the tables filled, the directories and scans built, the edit hand-over set
// for one castle, the editor shown.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/program_state.h"
#include "editors/castle/castle_edit_form.h"
#include "support/gui_driver.h"
#include "support/program_fixture.h"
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

class CastleSession {
public:
    explicit CastleSession(const SaveBuilder& save)
        : bytes_(save.Bytes()),
          save_(bytes_, save.Kind() == FileKind::Regular ? "SAVE1.GM1" : "SAVE1.GMC"),
          state_(std::make_unique<ProgramState>()),
          main_(std::make_unique<QWidget>()) {
        OpenForEditing(*state_, save_.Path());
    }
    ~CastleSession() {
        form_.reset();
        state_->Game.Close();
    }

    // Hands a castle to the editor as the outline's double click does, and shows the editor
    // (creating it on first use) with the main window hidden.
    CastleEditForm& Open(int castleId) {
        const CastleDirectoryEntry& entry = state_->Castles.Entries.at(static_cast<std::size_t>(castleId));
        state_->Edit.PlayerNumber = 1;
        state_->Edit.CastleName = entry.Name;
        state_->Edit.CastleRecordOffset = entry.Offset;
        return ShowEditor();
    }
    CastleEditForm& ShowEditor() {
        if (form_ && form_->isVisible()) {
            throw std::logic_error("the editor is still open: leave it through Update or Cancel first");
        }
        if (!form_) {
            form_ = std::make_unique<CastleEditForm>(*state_, main_.get());
        }
        main_->hide();
        form_->show();
        return *form_;
    }

    CastleEditForm& Form() { return *form_; }
    ProgramState& State() { return *state_; }
    QWidget& MainWindow() { return *main_; }
    FileOffset Record(int castleId) const {
        return state_->Castles.Entries.at(static_cast<std::size_t>(castleId)).Offset;
    }

    ChoiceBox* Slot(int n) { return Child<ChoiceBox>(form_.get(), QStringLiteral("Slot(%1)").arg(n)); }
    QLineEdit* Amount(int n) { return Child<QLineEdit>(form_.get(), QStringLiteral("SlotAmt(%1)").arg(n)); }
    QCheckBox* Box(int b) { return Child<QCheckBox>(form_.get(), QStringLiteral("Bld(%1)").arg(b)); }
    QRadioButton* Type(int k) { return Child<QRadioButton>(form_.get(), QStringLiteral("CastleType(%1)").arg(k)); }
    QLineEdit* MageLevel() { return Child<QLineEdit>(form_.get(), QStringLiteral("MageLevelTextBox")); }
    QAbstractButton* Button(const char* name) { return Child<QAbstractButton>(form_.get(), QString::fromLatin1(name)); }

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

    const std::vector<std::uint8_t>& Before() const { return bytes_; }
    std::vector<std::uint8_t> Now() const { return save_.Read(); }
    // The changed offsets, relative to a castle's record start.
    std::vector<FileOffset> ChangedInRecord(int castleId) const {
        std::vector<FileOffset> changed = ChangedOffsets(bytes_, Now());
        for (FileOffset& offset : changed) {
            offset -= Record(castleId);
        }
        return changed;
    }
    std::uint8_t ByteAt(FileOffset offset) const { return Now().at(static_cast<std::size_t>(offset)); }
    std::uint16_t WordAt(FileOffset offset) const {
        const std::vector<std::uint8_t> now = Now();
        const auto at = static_cast<std::size_t>(offset);
        return static_cast<std::uint16_t>(now.at(at) | (now.at(at + 1) << 8));
    }

private:
    std::vector<std::uint8_t> bytes_;
    TempSave save_;
    std::unique_ptr<ProgramState> state_;
    std::unique_ptr<QWidget> main_;
    std::unique_ptr<CastleEditForm> form_;
};

// Clicks a check box or option button on its indicator, as a user does.
inline void ClickIndicator(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

inline void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

}  // namespace oskelin::testing
