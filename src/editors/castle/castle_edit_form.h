#pragma once

#include <array>
#include <optional>

#include "app/program_state.h"
#include "editors/castle/castle_buildings.h"
#include "editors/castle/castle_garrison.h"
#include "ui/editor_window.h"
#include "vocabulary/castle_types.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace oskelin {

class ChoiceBox;
class SpinButton;
class StatusPanels;

// The castle editor: one castle's garrison, type, buildings, dwellings and mage guild level.
// Every showing reads the castle named in the edit hand-over from the file; "Update" checks
// the values, writes the type, the garrison and the buildings and returns to the main window;
// "Cancel" (or a close from the window system) returns without writing.
class CastleEditForm : public EditorWindow {
    Q_OBJECT
public:
    CastleEditForm(ProgramState& state, QWidget* mainWindow);
    ~CastleEditForm() override;

protected:
    void Activate() override;

private:
    void BuildGarrisonRows();
    void BuildCastleTypes();
    void BuildBuildingPanel();
    void BuildButtonsAndStatus();

    // Fills every control from the file.
    void FillFromFile();
    // The values to write, or nothing after a message has told the user why not.
    struct Values {
        std::optional<std::uint8_t> TypeCode;
        Garrison Slots;
        CastleBuildings Buildings;
    };
    std::optional<Values> CheckValues();
    // Writes the values in the castle record's order: type, garrison, buildings.
    void WriteToFile(const Values& values);

    void Update();
    void Cancel();

    // The index of the selected castle type option, or nothing when none is selected.
    std::optional<int> SelectedCastleType() const;
    // Applies the rules of a castle type to the building panel; nothing changes without one.
    void ApplyCastleTypeRules(std::optional<int> typeCode);
    void ApplySelectedCastleTypeRules() { ApplyCastleTypeRules(SelectedCastleType()); }

    void ShowBuildingView(const BuildingView& view);
    BuildingView CurrentBuildingView() const;

    ProgramState& state_;
    std::array<ChoiceBox*, kGarrisonSlots> slots_{};
    std::array<QLineEdit*, kGarrisonSlots> amounts_{};
    std::array<SpinButton*, kGarrisonSlots> spins_{};
    std::array<QPushButton*, kGarrisonSlots> maxButtons_{};
    std::array<QRadioButton*, CastleTypeTable::kSize> types_{};
    QButtonGroup* typeGroup_ = nullptr;
    std::array<QCheckBox*, kBuildingBoxCount> boxes_{};
    QLineEdit* mageLevel_ = nullptr;
    StatusPanels* status_ = nullptr;

    // The words read at activation; bits without a box are written back from them.
    CastleBuildings read_;
    FileOffset record_ = 0;
};

}  // namespace oskelin
