// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include "editing/editor_window.h"
#include "editors/castle/castle_refusals.h"
#include "vocabulary/vocabulary.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace oskelin {

class ChoiceBox;
class SavedGame;
class StatusPanels;

// The castle editor: one castle's garrison, type, buildings, dwellings and mage guild level.
// Every showing reads the castle of the edit target from the file; "Update" checks the values,
// writes the type, the garrison and the buildings and finishes, and after a refused value stays
// open; "Cancel" (or a close from the window system) finishes without writing.
class CastleEditor : public EditorWindow {
    Q_OBJECT
public:
    CastleEditor(SavedGame& game, const Vocabulary& tables);
    ~CastleEditor() override;

protected:
    void ReadFromFile() override;
    std::vector<ByteRange> ShownBytes() const override;
    CheckedWrite CheckControls() override;
    std::vector<RefusalMark> LiveRefusals() const override;

private:
    void BuildGarrisonRows();
    void BuildCastleTypes();
    void BuildBuildingPanel();
    void BuildButtonsAndStatus();

    CastleForm Gather() const;

    // The index of the selected castle type option, or nothing when none is selected.
    std::optional<int> SelectedCastleType() const;
    // Applies the rules of a castle type to the building panel; nothing changes without one.
    void ApplyCastleTypeRules(std::optional<int> typeCode);
    void ApplySelectedCastleTypeRules() { ApplyCastleTypeRules(SelectedCastleType()); }

    void ShowBuildingView(const BuildingView& view);
    BuildingView CurrentBuildingView() const;

    SavedGame& game_;
    const CreatureTable& creatures_;
    const CastleTypeTable& castleTypes_;
    std::array<ChoiceBox*, kGarrisonSlots> slots_{};
    std::array<QLineEdit*, kGarrisonSlots> amounts_{};
    std::array<QRadioButton*, CastleTypeTable::kSize> types_{};
    QButtonGroup* typeGroup_ = nullptr;
    std::array<QCheckBox*, kBuildingBoxCount> boxes_{};
    QLineEdit* mageLevel_ = nullptr;
    StatusPanels* status_ = nullptr;

    // The words read at activation; bits without a box are written back from them.
    CastleRead read_;  // the record as last read
    FileOffset record_ = 0;
};

}  // namespace oskelin
