// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/hero/hero_editor.h"

#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "editors/hero/hero_tabs.h"
#include "ui/status_panels.h"
#include "ui/tab_control.h"
#include "ui/twips.h"
#include "ui/version.h"

namespace oskelin {

using namespace hero;

namespace {

constexpr int kTabsHeight = 5136;
constexpr int kButtonTop = 5220;
constexpr int kButtonWidth = 1800;
constexpr int kButtonHeight = 420;
constexpr int kStatusHeight = 375;

// Combat spells in four columns of twelve; the fourth holds the summoning spells, whose boxes
// are widened to fit their captions.
const std::vector<SpellsTab::Column> kCombatColumns = {{150, 2150}, {2350, 2150}, {4550, 2150}, {6750, 2150}};
constexpr int kSummonWidth = 2450;
const std::vector<SpellsTab::Column> kNonCombatColumns = {{600, 3300}, {4800, 3300}};

}  // namespace

HeroEditor::HeroEditor(SavedGame& game, const Vocabulary& tables)
    // After a failed check, as after a write, the editor closes; a save it may not write to keeps
    // it open with what the user chose.
    : EditorWindow(game, AfterUnwrittenUpdate::Close), game_(game), tables_(tables) {
    setObjectName(QStringLiteral("HeroTabForm"));
    setWindowTitle(QStringLiteral("Hero Settings       Oskelin Ver %1").arg(QLatin1String(kVersionText)));
    setWindowFlags(Qt::Window);  // an ordinary window: resizable, with minimise, maximise and close
    // The window's font and grey first: the controls made below take them as they are made, and
    // a change afterwards would be passed on to each of them.
    UseGreyBackground(this);
    setFont(SansSerif(8, false));

    // Made in the order the Tab key visits them: the tabs, the page in front, the buttons.
    tabs_ = new TabControl(3, this);
    artifacts_ = new ArtifactsTab(tabs_);
    attributes_ = new AttributesTab(tabs_);
    troops_ = new TroopsTab(tabs_);
    nonCombatSpells_ = new SpellsTab(tabs_, QStringLiteral("Check1"), tables.NonCombatSpells, kNonCombatColumns, 12);
    combatSpells_ = new SpellsTab(tabs_, QStringLiteral("Check2"), tables.CombatSpells, kCombatColumns, 12);
    skills_ = new SkillsTab(tabs_);
    update_ = new QPushButton(QStringLiteral("Update"), this);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    // Panel 3 shows the player, 4 the file (as in every window), 5 the hero.
    status_ = new StatusPanels({{StatusPanels::Kind::Date, 1000},
                                {StatusPanels::Kind::Time, 1000},
                                {StatusPanels::Kind::Text, 2200},
                                {StatusPanels::Kind::Text, 2200},
                                {StatusPanels::Kind::Text, 2500}},
                               kStatusHeight, this);
    UseEditorSize(true);
    UseStatusPanels(status_);

    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->addTab(artifacts_, QStringLiteral("Artifacts"));
    tabs_->addTab(attributes_, QStringLiteral("Attributes"));
    tabs_->addTab(troops_, QStringLiteral("Troops"));
    tabs_->addTab(nonCombatSpells_, QStringLiteral("Non-Combat Spells"));
    tabs_->addTab(combatSpells_, QStringLiteral("Combat Spells"));
    tabs_->addTab(skills_, QStringLiteral("Skills"));
    for (int i = 0; i < tabs_->count(); ++i) {
        UseGreyBackground(tabs_->widget(i));
    }
    // Skills is in front the first time; afterwards the tab the user chose last stays in front.
    tabs_->setCurrentWidget(skills_);
    PlaceTwips(tabs_, 0, 0, kWidthTwips, kTabsHeight);
    for (int box = CombatSpellTable::kFirstSummoning; box <= CombatSpellTable::kLastSummoning; ++box) {
        combatSpells_->Widen(box, kSummonWidth);
    }

    update_->setObjectName(QStringLiteral("UpdateHeroTabButton"));
    cancel_->setObjectName(QStringLiteral("CancelHeroTabButton"));
    PlaceTwips(update_, 432, kButtonTop, kButtonWidth, kButtonHeight);
    PlaceTwips(cancel_, 6840, kButtonTop, kButtonWidth, kButtonHeight);
    connect(update_, &QPushButton::clicked, this, &HeroEditor::Update);
    connect(cancel_, &QPushButton::clicked, this, [this] { Finish(false); });

    // The lists are filled once, artifacts first, then troops, then skills; the window is only
    // hidden afterwards, so they stay filled.
    artifacts_->FillLists(tables_.Artifacts);
    troops_->FillLists(tables_.Creatures);
    skills_->FillLists(tables_.Skills);
}

void HeroEditor::resizeEvent(QResizeEvent* event) {
    EditorWindow::resizeEvent(event);
    // The status bar runs along the bottom edge of the client area whatever its size.
    status_->setGeometry(0, height() - status_->height(), width(), status_->height());
}

void HeroEditor::ReadFromFile() {
    const EditTarget& target = Target();
    const FileOffset h = target.RecordOffset;
    status_->SetText(5, QStringLiteral("Current Hero: ") + QString::fromLatin1(target.ItemName));

    artifacts_->Show(ReadHeroArtifacts(game_, h), tables_.Artifacts);
    attributes_->Show(ReadHeroAttributes(game_, h));
    troops_->Show(ReadHeroTroops(game_, h), tables_.Creatures);
    const HeroSpells spells = ReadHeroSpells(game_, h);
    nonCombatSpells_->Show(spells.NonCombatSpells);
    combatSpells_->Show(spells.CombatSpells);
    skills_->Show(ReadHeroSkills(game_, h), tables_.Skills);
    skills_->ShowLegend();
}

std::vector<ByteRange> HeroEditor::ShownBytes() const {
    return {{Target().RecordOffset + hero_layout::kFirstByte, hero_layout::kEndByte - hero_layout::kFirstByte}};
}

// The spell tabs hold one box per table entry, and Gather copies them into the record's flag
// bytes one for one.
static_assert(kNonCombatSpells == NonCombatSpellTable::kSize && kCombatSpells == CombatSpellTable::kSize,
              "the hero record holds one flag byte per spell of the tables");

HeroInputs HeroEditor::Gather() const {
    HeroInputs inputs;
    inputs.Attributes = attributes_->Texts();
    inputs.Skills = skills_->Inputs();
    inputs.Troops = troops_->Inputs();
    inputs.Artifacts = artifacts_->Inputs();
    const std::vector<SpellInput> nonCombat = nonCombatSpells_->Inputs();
    const std::vector<SpellInput> combat = combatSpells_->Inputs();
    std::copy_n(nonCombat.begin(), inputs.NonCombatSpells.size(), inputs.NonCombatSpells.begin());
    std::copy_n(combat.begin(), inputs.CombatSpells.size(), inputs.CombatSpells.begin());
    return inputs;
}

EditorWindow::CheckedWrite HeroEditor::CheckControls() {
    return Checked(PlanHeroSave(Gather(), tables_),
                   [this](const HeroSavePlan& plan) { WriteHeroSavePlan(game_, Target().RecordOffset, plan); });
}

}  // namespace oskelin
