#pragma once

#include "app/program_state.h"
#include "editors/hero/hero_rules.h"
#include "ui/editor_window.h"

class QLineEdit;
class QPushButton;

namespace oskelin {

class TabControl;

class StatusPanels;

namespace hero {
class AttributesTab;
class SkillsTab;
class TroopsTab;
class ArtifactsTab;
class SpellsTab;
}  // namespace hero

// The hero editor: one hero of the open save, on six tabs (artifacts, attributes, troops,
// non-combat spells, combat spells, skills). Every showing reads the hero from the file;
// Update checks everything, writes it and returns to the main window, and after a failed check
// returns without writing; Cancel returns without writing.
class HeroTabForm : public EditorWindow {
    Q_OBJECT
public:
    HeroTabForm(ProgramState& state, QWidget* mainWindow);

protected:
    void Activate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Fills every control from the file and the hand-over record.
    void LoadHero();
    // What the user left in the controls.
    hero::HeroInputs GatherInputs() const;
    // Checks all, writes all or nothing, and returns to the main window.
    void SaveHero();

    // The spin and MAX arrays of both tabs: index 0 to 4 acts on Text(index), 14 to 18 on
    // SlotAmt(index).
    QLineEdit* BoxOfIndex(int index) const;
    void SpinUp(int index);
    void SpinDown(int index);
    void MaxClicked(int index);

    ProgramState& state_;
    TabControl* tabs_;
    hero::ArtifactsTab* artifacts_;
    hero::AttributesTab* attributes_;
    hero::TroopsTab* troops_;
    hero::SpellsTab* nonCombatSpells_;
    hero::SpellsTab* combatSpells_;
    hero::SkillsTab* skills_;
    QPushButton* update_;
    QPushButton* cancel_;
    StatusPanels* status_;
};

}  // namespace oskelin
