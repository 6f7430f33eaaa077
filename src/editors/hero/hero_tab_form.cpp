/*
 * Builds the hero window and carries data between its pages and the open save. On activation the
 * record at the edit context's offset is read and handed to the pages part by part. Update takes
 * the opposite path: the controls are gathered into one HeroInputs, PlanHeroSave turns that into a
 * plan, and only a complete plan is written. Spin and MAX buttons change the text of a box and
 * leave the file alone. They share one index range across the attributes and troops pages, so a
 * single set of handlers serves both.
 */
#include "editors/hero/hero_tab_form.h"

#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <exception>

#include "app/status_texts.h"
#include "editors/hero/hero_tabs.h"
#include "ui/message_box.h"
#include "ui/number_text.h"
#include "ui/spin_button.h"
#include "ui/status_panels.h"
#include "ui/tab_control.h"
#include "ui/twips.h"

namespace oskelin {

using namespace hero;

namespace {

constexpr int kWindowWidth = 9300;  // twips, the client area
constexpr int kWindowHeight = 6168;
constexpr int kTabsHeight = 5136;
// The buttons run from 5220 to 5640, just below the tabs that end at 5136. With a window 6168
// high, 528 twips are left under them for the status bar.
constexpr int kButtonTop = 5220;
constexpr int kButtonWidth = 1800;
constexpr int kButtonHeight = 420;
constexpr int kStatusHeight = 375;

// Combat spells in four columns of twelve; the fourth holds the summoning spells (43 to 46),
// whose boxes are widened to fit their captions.
const std::vector<SpellsTab::Column> kCombatColumns = {{150, 2150}, {2350, 2150}, {4550, 2150}, {6750, 2150}};
// The fourth column starts at 6750, so a box this wide ends at 9200, still inside the 9300 of the
// window.
constexpr int kSummonWidth = 2450;
const std::vector<SpellsTab::Column> kNonCombatColumns = {{600, 3300}, {4800, 3300}};

}  // namespace

// The two spells pages build their boxes from state_.Tables inside this initializer list, so
// state_ has to stay declared before them. The other pages start with empty lists and get their
// entries from FillLists in the body. All pages are made without a parent and handed to tabs_
// afterwards.
HeroTabForm::HeroTabForm(ProgramState& state, QWidget* mainWindow)
    : EditorWindow(mainWindow),
      state_(state),
      tabs_(new TabControl(3, this)),
      artifacts_(new ArtifactsTab(nullptr)),
      attributes_(new AttributesTab(nullptr)),
      troops_(new TroopsTab(nullptr)),
      nonCombatSpells_(
          new SpellsTab(nullptr, QStringLiteral("Check1"), state_.Tables.NonCombatSpells, kNonCombatColumns, 12)),
      combatSpells_(new SpellsTab(nullptr, QStringLiteral("Check2"), state_.Tables.CombatSpells, kCombatColumns, 12)),
      skills_(new SkillsTab(nullptr)),
      update_(new QPushButton(QStringLiteral("Update"), this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)),
      status_(new StatusPanels({{StatusPanels::Kind::Date, 1000},
                                {StatusPanels::Kind::Time, 1000},
                                {StatusPanels::Kind::Text, 2200},
                                {StatusPanels::Kind::Text, 2200},
                                {StatusPanels::Kind::Text, 2500}},
                               kStatusHeight, this)) {
    setObjectName(QStringLiteral("HeroTabForm"));
    setWindowTitle(QStringLiteral("Hero Settings       Oskelin Ver 3.2"));
    setWindowFlags(Qt::Window);  // an ordinary window: resizable, with minimise, maximise and close
    UseGreyBackground(this);
    setFont(SansSerif(8, false));
    resize(TwipsToPixels(kWindowWidth), TwipsToPixels(kWindowHeight));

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
    PlaceTwips(tabs_, 0, 0, kWindowWidth, kTabsHeight);
    // The numbers are positions in the combat spell table. With twelve rows per column, 43 to 46
    // fall in column 43 / 12 = 3, at rows 7 to 10. Widen throws if the table is too short to have
    // such a box.
    for (int box = 43; box <= 46; ++box) {
        combatSpells_->Widen(box, kSummonWidth);
    }

    update_->setObjectName(QStringLiteral("UpdateHeroTabButton"));
    cancel_->setObjectName(QStringLiteral("CancelHeroTabButton"));
    PlaceTwips(update_, 432, kButtonTop, kButtonWidth, kButtonHeight);
    PlaceTwips(cancel_, 6840, kButtonTop, kButtonWidth, kButtonHeight);
    connect(update_, &QPushButton::clicked, this, &HeroTabForm::SaveHero);
    // Edits live only in the controls until Update, so leaving this way has nothing to undo.
    connect(cancel_, &QPushButton::clicked, this, &HeroTabForm::ReturnToMainWindow);

    // The lists are filled once, artifacts first, then troops, then skills; the window is only
    // hidden afterwards, so they stay filled.
    artifacts_->FillLists(state_.Tables.Artifacts);
    troops_->FillLists(state_.Tables.Creatures);
    skills_->FillLists(state_.Tables.Skills);

    // Stops before row 5, the spell points, which has no buttons. The lambdas copy the row because
    // the loop variable is gone by the time a button is clicked.
    for (int row = 0; row < kSteppedAttributeRows; ++row) {
        connect(attributes_->Spin(row), &SpinButton::UpClicked, this, [this, row] { SpinUp(row); });
        connect(attributes_->Spin(row), &SpinButton::DownClicked, this, [this, row] { SpinDown(row); });
        connect(attributes_->Max(row), &QPushButton::clicked, this, [this, row] { MaxClicked(row); });
    }
    // The troop buttons keep their control index, 14 to 18, instead of counting from 0. That keeps
    // them apart from the attribute rows 0 to 4 in the shared handlers: SpinUp(14) steps the first
    // troop's amount.
    for (int index = TroopsTab::kFirstIndex; index < TroopsTab::kFirstIndex + kHeroTroopSlots; ++index) {
        connect(troops_->Spin(index), &SpinButton::UpClicked, this, [this, index] { SpinUp(index); });
        connect(troops_->Spin(index), &SpinButton::DownClicked, this, [this, index] { SpinDown(index); });
        connect(troops_->Max(index), &QPushButton::clicked, this, [this, index] { MaxClicked(index); });
    }
}

// Reading again here replaces whatever an earlier, cancelled visit left in the controls.
void HeroTabForm::Activate() { LoadHero(); }

// status_ is created in the constructor's initializer list, so it exists before the first resize
// event can arrive.
void HeroTabForm::resizeEvent(QResizeEvent* event) {
    EditorWindow::resizeEvent(event);
    // The status bar runs along the bottom edge of the client area whatever its size.
    status_->setGeometry(0, height() - status_->height(), width(), status_->height());
}

// The edit context must already name the hero, since both the record offset and the name shown
// come from it.
void HeroTabForm::LoadHero() {
    const EditContext& edit = state_.Edit;
    const FileOffset h = edit.HeroRecordOffset;
    // Panels are counted from 1. The first two are the date and the time, so the texts begin at 3.
    status_->SetText(3, CurrentPlayerText(state_));
    status_->SetText(4, CurrentFileText(state_.Game));
    status_->SetText(5, QStringLiteral("Current Hero: ") + QString::fromLatin1(edit.HeroName));

    artifacts_->Show(ReadHeroArtifacts(state_.Game, h), state_.Tables.Artifacts);
    attributes_->Show(ReadHeroAttributes(state_.Game, h));
    troops_->Show(ReadHeroTroops(state_.Game, h), state_.Tables.Creatures);
    const HeroSpells spells = ReadHeroSpells(state_.Game, h);
    nonCombatSpells_->Show(spells.NonCombatSpells);
    combatSpells_->Show(spells.CombatSpells);
    skills_->Show(ReadHeroSkills(state_.Game, h), state_.Tables.Skills);
    skills_->ShowLegend();
}

HeroInputs HeroTabForm::GatherInputs() const {
    HeroInputs inputs;
    inputs.Attributes = attributes_->Texts();
    inputs.Skills = skills_->Inputs();
    inputs.Troops = troops_->Inputs();
    inputs.Artifacts = artifacts_->Inputs();
    const std::vector<SpellInput> nonCombat = nonCombatSpells_->Inputs();
    const std::vector<SpellInput> combat = combatSpells_->Inputs();
    // The count comes from the fixed array, not from the page, so the page must have at least that
    // many boxes. As it makes one box per name, the spell tables must hold at least
    // kNonCombatSpells and kCombatSpells names.
    std::copy_n(nonCombat.begin(), inputs.NonCombatSpells.size(), inputs.NonCombatSpells.begin());
    std::copy_n(combat.begin(), inputs.CombatSpells.size(), inputs.CombatSpells.begin());
    return inputs;
}

void HeroTabForm::SaveHero() {
    try {
        // All controls are read and checked before the first byte is written, so a failed check
        // leaves the file as it was.
        const HeroSaveCheck check = PlanHeroSave(GatherInputs(), state_.Tables);
        const FileOffset h = state_.Edit.HeroRecordOffset;
        if (!check.Plan) {
            ShowMessage(this, check.Message);
        } else if (!HeroRecordFits(state_.Game, h)) {
            ShowMessage(this, QStringLiteral("The Hero's Record Does Not Lie Inside the File - Nothing Was Written"));
        } else {
            // Reached only with a plan in hand and a record that lies inside the file; the offset
            // is tested first so that a bad one stops the save before it starts.
            WriteHeroSavePlan(state_.Game, h, *check.Plan);
        }
    } catch (const std::exception& error) {
        // A write the file refused: say so; what was written before it stays in the file.
        ShowMessage(this, QString::fromLocal8Bit(error.what()));
    }
    // After a failed check as after a write, the editor closes.
    ReturnToMainWindow();
}

// Attribute indexes are also row numbers, while troop indexes are passed on unchanged as 14 to 18.
// The values 5 to 13 belong to no button, and the constructor connects none of them.
QLineEdit* HeroTabForm::BoxOfIndex(int index) const {
    return index < kSteppedAttributeRows ? attributes_->Box(index) : troops_->Amount(index);
}

void HeroTabForm::SpinUp(int index) { StepBoxUp(BoxOfIndex(index), kSpinLimit); }

void HeroTabForm::SpinDown(int index) { StepBoxDown(BoxOfIndex(index)); }

// Each attribute row has its own text, while the troop rows share one. Setting the knowledge box
// also moves the spell points: 100 there gives 100 * 10 = 1000.
void HeroTabForm::MaxClicked(int index) {
    BoxOfIndex(index)->setText(index < kSteppedAttributeRows ? AttributeMaxText(index) : kTroopMaxText);
}

}  // namespace oskelin
