// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/hero/hero_editor.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "editors/hero/hero_tabs.h"
#include "ui/status_panels.h"
#include "ui/tab_control.h"
#include "ui/twips.h"
#include "ui/version.h"
#include "ui/widen_to_fit.h"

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
    //: The hero editor's caption; %1 is the version. The spaces set the text apart on the title bar.
    setWindowTitle(tr("Hero Settings       Oskelin Ver %1").arg(QLatin1String(kVersionText)));
    setWindowFlags(Qt::Window);  // an ordinary window: resizable, with minimise, maximise and close
    // The window's font and grey first: the controls made below take them as they are made, and
    // a change afterwards would be passed on to each of them.
    UseGreyBackground(this);
    setFont(SansSerif(8, false));

    tabs_ = new TabControl(3, this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    //: The hero editor's tabs
    const QString captions[kPages] = {tr("Artifacts"),         tr("Attributes"),    tr("Troops"),
                                      tr("Non-Combat Spells"), tr("Combat Spells"), tr("Skills")};
    for (int page = 0; page < kPages; ++page) {
        QWidget* holder = new QWidget(tabs_);
        UseGreyBackground(holder);
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(QMargins());
        tabs_->addTab(holder, captions[page]);
        holders_[static_cast<std::size_t>(page)] = holder;
    }
    PlaceTwips(tabs_, 0, 0, kWidthTwips, kTabsHeight);

    update_ = new QPushButton(tr("Update"), this);
    cancel_ = new QPushButton(tr("Cancel"), this);
    update_->setObjectName(QStringLiteral("UpdateHeroTabButton"));
    cancel_->setObjectName(QStringLiteral("CancelHeroTabButton"));
    PlaceTwips(update_, 432, kButtonTop, kButtonWidth, kButtonHeight);
    PlaceTwips(cancel_, 6840, kButtonTop, kButtonWidth, kButtonHeight);
    connect(update_, &QPushButton::clicked, this, &HeroEditor::Update);
    connect(cancel_, &QPushButton::clicked, this, [this] { Finish(false); });
    UseCancelButton(cancel_);
    // A caption longer in the windows' language than its place is widened; English keeps its layout.
    WidenCaptionsToFit(this);

    // The item the editor edits is the hero.
    status_ = new StatusPanels({{StatusPanel::Date, 1000},
                                {StatusPanel::Time, 1000},
                                {StatusPanel::Player, 2200},
                                {StatusPanel::File, 2200},
                                {StatusPanel::Item, 2500}},
                               kStatusHeight, this);
    UseEditorSize(true);
    UseStatusPanels(status_);

    // Skills is in front the first time; afterwards the tab the user chose last stays in front.
    connect(tabs_, &TabControl::currentAboutToChange, this, &HeroEditor::MakePage);
    tabs_->setCurrentIndex(kSkillsPage);
}

void HeroEditor::MakePage(int page) {
    if (page < 0 || page >= kPages) {
        return;
    }
    QWidget* holder = holders_[static_cast<std::size_t>(page)];
    if (holder->layout()->count() > 0) {
        return;  // made before
    }
    QWidget* made = nullptr;
    switch (page) {
        case kArtifactsPage:
            made = artifacts_ = new ArtifactsTab(holder);
            artifacts_->FillLists(tables_.Artifacts);
            break;
        case kAttributesPage:
            made = attributes_ = new AttributesTab(holder);
            break;
        case kTroopsPage:
            made = troops_ = new TroopsTab(holder);
            troops_->FillLists(tables_.Creatures);
            break;
        case kNonCombatSpellsPage:
            made = nonCombatSpells_ =
                new SpellsTab(holder, QStringLiteral("Check1"), tables_.NonCombatSpells, kNonCombatColumns, 12);
            break;
        case kCombatSpellsPage:
            made = combatSpells_ =
                new SpellsTab(holder, QStringLiteral("Check2"), tables_.CombatSpells, kCombatColumns, 12);
            for (int box = CombatSpellTable::kFirstSummoning; box <= CombatSpellTable::kLastSummoning; ++box) {
                combatSpells_->Widen(box, kSummonWidth);
            }
            break;
        case kSkillsPage:
            made = skills_ = new SkillsTab(holder);
            skills_->FillLists(tables_.Skills);
            break;
        default:
            return;
    }
    // A caption longer in the windows' language than the place its page gives it is widened.
    WidenCaptionsToFit(made);
    holder->layout()->addWidget(made);

    // Made after the buttons, the page's controls would come last in the Tab order; they belong
    // between the tabs and the buttons, as if the page had been made with the window.
    std::vector<QWidget*> stops;
    for (QWidget* w = made->nextInFocusChain(); w != made && made->isAncestorOf(w); w = w->nextInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus && w->focusProxy() == nullptr) {
            stops.push_back(w);
        }
    }
    QWidget* previous = tabs_;
    for (QWidget* stop : stops) {
        setTabOrder(previous, stop);
        previous = stop;
    }

    if (read_) {
        ShowRead(page);
    }
    WatchBoxes(made);
    ShowRefusalMarks();
}

void HeroEditor::MakeEveryPage() {
    for (int page = 0; page < kPages; ++page) {
        MakePage(page);
    }
}

void HeroEditor::resizeEvent(QResizeEvent* event) {
    EditorWindow::resizeEvent(event);
    // The status bar runs along the bottom edge of the client area whatever its size.
    status_->setGeometry(0, height() - status_->height(), width(), status_->height());
}

void HeroEditor::ReadFromFile() {
    const EditTarget& target = Target();
    const FileOffset h = target.RecordOffset;
    status_->SetText(StatusPanel::Item, tr("Current Hero: ") + QString::fromLatin1(target.ItemName));

    read_ = ReadHero(game_, h);
    shown_ = ShowHero(*read_, tables_);
    for (int page = 0; page < kPages; ++page) {
        ShowRead(page);
    }
}

void HeroEditor::ShowRead(int page) {
    switch (page) {
        case kArtifactsPage:
            if (artifacts_ != nullptr) {
                artifacts_->Show(shown_.Artifacts);
            }
            break;
        case kAttributesPage:
            if (attributes_ != nullptr) {
                attributes_->Show(shown_.Attributes);
            }
            break;
        case kTroopsPage:
            if (troops_ != nullptr) {
                troops_->Show(shown_.Troops);
            }
            break;
        case kNonCombatSpellsPage:
            if (nonCombatSpells_ != nullptr) {
                nonCombatSpells_->Show(shown_.NonCombatSpells);
            }
            break;
        case kCombatSpellsPage:
            if (combatSpells_ != nullptr) {
                combatSpells_->Show(shown_.CombatSpells);
            }
            break;
        case kSkillsPage:
            if (skills_ != nullptr) {
                skills_->Show(shown_.Skills);
                skills_->ShowLegend();
            }
            break;
        default:
            break;
    }
}

std::vector<ByteRange> HeroEditor::ShownBytes() const { return {HeroRecordSpan(Target().RecordOffset)}; }

// The spell tabs hold one box per table entry, and Gather copies them into the form's spells one
// for one.
static_assert(kNonCombatSpells == NonCombatSpellTable::kSize && kCombatSpells == CombatSpellTable::kSize,
              "the hero record holds one flag byte per spell of the tables");

HeroForm HeroEditor::Gather() const {
    HeroForm form = shown_;
    if (attributes_ != nullptr) {
        form.Attributes = attributes_->Texts();
    }
    if (skills_ != nullptr) {
        form.Skills = skills_->Inputs();
    }
    if (troops_ != nullptr) {
        form.Troops = troops_->Inputs();
    }
    if (artifacts_ != nullptr) {
        form.Artifacts = artifacts_->Inputs();
    }
    if (nonCombatSpells_ != nullptr) {
        nonCombatSpells_->Inputs(form.NonCombatSpells);
    }
    if (combatSpells_ != nullptr) {
        combatSpells_->Inputs(form.CombatSpells);
    }
    return form;
}

std::vector<EditorWindow::RefusalMark> HeroEditor::LiveRefusals() const {
    std::vector<RefusalMark> marks;
    if (read_) {
        for (const Refusal& refusal : PlanHero(*read_, Gather(), tables_).Refusals) {
            marks.push_back({RefusalBox(refusal), RefusalMessage(refusal, tables_)});
        }
    }
    return marks;
}

EditorWindow::CheckedWrite HeroEditor::CheckControls() {
    MakeEveryPage();
    return Checked(
        PlanHero(*read_, Gather(), tables_),
        [this](const Refusal& refusal) { return RefusalMessage(refusal, tables_); },
        [this](const HeroWrite& plan) { WriteHeroPlan(game_, Target().RecordOffset, plan); });
}

}  // namespace oskelin
