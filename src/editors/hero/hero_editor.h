// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/editor_window.h"
#include "editors/hero/hero_rules.h"

class QPushButton;

namespace oskelin {

class SavedGame;
class StatusPanels;
class TabControl;

namespace hero {
class AttributesTab;
class SkillsTab;
class TroopsTab;
class ArtifactsTab;
class SpellsTab;
}  // namespace hero

// The hero editor: one hero of the open save, on six tabs (artifacts, attributes, troops,
// non-combat spells, combat spells, skills). Every showing reads the hero of the edit target from
// the file; Update checks everything, writes it and finishes, and after a failed check says why
// and finishes without writing; a read-only save, or one changed on disk that the user would not
// write over, keeps it open unwritten; Cancel finishes without writing.
class HeroEditor : public EditorWindow {
    Q_OBJECT
public:
    HeroEditor(SavedGame& game, const Vocabulary& tables);

protected:
    void ReadFromFile() override;
    std::vector<ByteRange> ShownBytes() const override;
    CheckedWrite CheckControls() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the user left in the controls.
    hero::HeroInputs Gather() const;

    SavedGame& game_;
    const Vocabulary& tables_;
    TabControl* tabs_ = nullptr;
    hero::ArtifactsTab* artifacts_ = nullptr;
    hero::AttributesTab* attributes_ = nullptr;
    hero::TroopsTab* troops_ = nullptr;
    hero::SpellsTab* nonCombatSpells_ = nullptr;
    hero::SpellsTab* combatSpells_ = nullptr;
    hero::SkillsTab* skills_ = nullptr;
    QPushButton* update_ = nullptr;
    QPushButton* cancel_ = nullptr;
    StatusPanels* status_ = nullptr;
};

}  // namespace oskelin
