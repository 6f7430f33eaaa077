// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "editors/hero/hero_refusals.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace oskelin {

class ChoiceBox;

namespace hero {

// The pages of SSTab1. Each page places its controls at twips positions, shows what the editor
// read and hands back what the user left in its controls; the rules live in records/hero_model.h.

// "Attributes": Text(0) to Text(5) with SpinButton(0..4) and MaxButton(0..4), which step and
// fill their boxes. Text(5), the spell points, follows the knowledge box and cannot be typed into.
class AttributesTab : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(HeroTabs)

public:
    explicit AttributesTab(QWidget* parent);

    // Sets the boxes in order, so that the knowledge rule runs before the stored spell points
    // arrive and the box shows the stored value.
    void Show(const std::array<std::string, kAttributeRows>& texts);
    std::array<std::string, kAttributeRows> Texts() const;

    QLineEdit* Box(int row) const { return boxes_[static_cast<std::size_t>(row)]; }

private:
    std::array<QLineEdit*, kAttributeRows> boxes_{};
};

// "Skills": eight rows of Skills(i) and SkillLvl(i), with the level legend HelpText1.
class SkillsTab : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(HeroTabs)

public:
    explicit SkillsTab(QWidget* parent);

    void FillLists(const SkillTable& skills);
    void Show(const std::array<SkillRowForm, kHeroSkillSlots>& rows);
    void ShowLegend();
    std::array<SkillRowForm, kHeroSkillSlots> Inputs() const;

private:
    std::array<ChoiceBox*, kHeroSkillSlots> boxes_{};
    std::array<QLineEdit*, kHeroSkillSlots> levels_{};
    QPlainTextEdit* legend_;
};

// "Troops": five rows of Slot(14..18), SlotAmt(14..18), SpinButton(14..18), MaxButton(14..18);
// the arrows and MAX act on the amount beside them.
class TroopsTab : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(HeroTabs)

public:
    static constexpr int kFirstIndex = 14;  // troop slot n uses control index 13 + n

    explicit TroopsTab(QWidget* parent);

    void FillLists(const CreatureTable& creatures);
    void Show(const std::array<TroopRowForm, kHeroTroopSlots>& rows);
    std::array<TroopRowForm, kHeroTroopSlots> Inputs() const;

private:
    std::array<ChoiceBox*, kHeroTroopSlots> types_{};
    std::array<QLineEdit*, kHeroTroopSlots> amounts_{};
};

// "Artifacts": Slot(0) to Slot(13) in two columns of seven.
class ArtifactsTab : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(HeroTabs)

public:
    explicit ArtifactsTab(QWidget* parent);

    void FillLists(const ArtifactTable& artifacts);
    void Show(const std::array<ChoiceForm, kHeroArtifactSlots>& boxes);
    std::array<ChoiceForm, kHeroArtifactSlots> Inputs() const;

private:
    std::array<ChoiceBox*, kHeroArtifactSlots> boxes_{};
};

// "Non-Combat Spells" (Check1) and "Combat Spells" (Check2): one check box per spell code,
// filled down each column in turn.
class SpellsTab : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(HeroTabs)

public:
    struct Column {
        int left;   // twips
        int width;  // twips
    };

    // One box per spell of `spells`, captioned with the spell's name.
    SpellsTab(QWidget* parent, const QString& arrayName, const NameTable& spells, const std::vector<Column>& columns,
              int rowsPerColumn);

    // The widths of single boxes that need more room than their column gives.
    void Widen(int box, int widthTwips);

    // Checks box i when checked[i] holds; the boxes and the record's flags are one for one.
    template <std::size_t N>
    void Show(const std::array<bool, N>& checked) {
        for (std::size_t i = 0; i < N && i < boxes_.size(); ++i) {
            ShowChecked(i, checked[i]);
        }
    }
    // Copies the boxes' states into `checked`, box i into checked[i].
    template <std::size_t N>
    void Inputs(std::array<bool, N>& checked) const {
        for (std::size_t i = 0; i < N && i < boxes_.size(); ++i) {
            checked[i] = IsChecked(i);
        }
    }

private:
    void ShowChecked(std::size_t box, bool checked);
    bool IsChecked(std::size_t box) const;

    std::vector<QCheckBox*> boxes_;
};

}  // namespace hero
}  // namespace oskelin
