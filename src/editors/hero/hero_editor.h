// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include "editing/editor_window.h"
#include "editors/hero/hero_refusals.h"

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
//
// A page's controls are made when they are first needed: before the page first comes to the
// front, or when Update reads them. Until then the page shows what the last showing read as soon
// as it is made, so that it holds the same values as if it had been made with the window.
class HeroEditor : public EditorWindow {
    Q_OBJECT
public:
    HeroEditor(SavedGame& game, const Vocabulary& tables);

protected:
    void ReadFromFile() override;
    std::vector<ByteRange> ShownBytes() const override;
    CheckedWrite CheckControls() override;
    std::vector<RefusalMark> LiveRefusals() const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The pages in the order of their tabs; named apart from the file layer's counts of the
    // same things (kNonCombatSpells, kCombatSpells), which the record's lists are sized by.
    enum Page {
        kArtifactsPage,
        kAttributesPage,
        kTroopsPage,
        kNonCombatSpellsPage,
        kCombatSpellsPage,
        kSkillsPage,
        kPages
    };

    // What a showing read of the hero, for the pages made afterwards.
    void MakePage(int page);
    void MakeEveryPage();
    // Shows the values last read on a page that has been made.
    void ShowRead(int page);
    // What the user left in the controls; a page not made yet holds what the read showed.
    hero::HeroForm Gather() const;

    SavedGame& game_;
    const Vocabulary& tables_;
    TabControl* tabs_ = nullptr;
    // The tabs' pages, each holding its page of controls once that is made.
    std::array<QWidget*, kPages> holders_{};
    hero::ArtifactsTab* artifacts_ = nullptr;
    hero::AttributesTab* attributes_ = nullptr;
    hero::TroopsTab* troops_ = nullptr;
    hero::SpellsTab* nonCombatSpells_ = nullptr;
    hero::SpellsTab* combatSpells_ = nullptr;
    hero::SkillsTab* skills_ = nullptr;
    QPushButton* update_ = nullptr;
    QPushButton* cancel_ = nullptr;
    StatusPanels* status_ = nullptr;
    // The record as last read, and what the editor shows of it.
    std::optional<hero::HeroRead> read_;
    hero::HeroForm shown_;
};

}  // namespace oskelin
