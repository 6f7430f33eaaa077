// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/castle/castle_editor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editing/troop_rule.h"
#include "format/kingdoms.h"
#include "ui/blue_label.h"
#include "ui/choice_box.h"
#include "ui/number_text.h"
#include "ui/spin_button.h"
#include "ui/status_panels.h"
#include "ui/twips.h"
#include "ui/version.h"
#include "ui/widen_to_fit.h"
#include "vocabulary/buildings.h"

namespace oskelin {

namespace {

constexpr int kStatusHeightTwips = 408;

QString Indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

std::size_t At(int index) { return static_cast<std::size_t>(index); }

struct Place {
    int Left;
    int Top;
    int Width;
    int Height;
};

// Garrison rows 0 to 4: the label, the combo box, the amount box; the spin button and the
// "Max" button share a top.
constexpr std::array<int, kGarrisonSlots> kSlotLabelLefts = {240, 240, 240, 252, 240};
constexpr std::array<int, kGarrisonSlots> kSlotLabelTops = {525, 852, 1296, 1728, 2172};
constexpr std::array<int, kGarrisonSlots> kSlotLefts = {1416, 1404, 1392, 1392, 1392};
constexpr std::array<int, kGarrisonSlots> kSlotTops = {432, 852, 1296, 1728, 2172};
constexpr std::array<int, kGarrisonSlots> kAmountTops = {444, 888, 1308, 1728, 2148};
constexpr std::array<int, kGarrisonSlots> kSpinTops = {444, 900, 1320, 1728, 2148};

// The castle type buttons by type code: left and width; the captions are the type names.
struct TypeOption {
    int Left;
    int Width;
};
constexpr std::array<TypeOption, CastleTypeTable::kSize> kTypeOptions = {{
    {1812, 840},
    {2844, 1140},
    {4128, 1188},
    {5424, 984},
    {6600, 912},
    {7716, 1452},
}};

struct BoxLook {
    const char* Caption;
    int Left;
    int Top;
    int Width;
};
constexpr int kBoxHeight = 252;
// The building boxes Bld(0) to Bld(14) take their captions from the building names, by the bit
// each shows; Bld(12) and Bld(13) start with the names they carry before a castle type is applied.
// The dwelling boxes' captions are the program's own words, translated where they are shown.
// Bld(8) is 1000 twips wide rather than 948, so that "MktPlace" shows whole.
// clang-format off
constexpr std::array<BoxLook, kBuildingBoxCount> kBoxes = {{
    {nullptr, 0, 3540, 732}, {nullptr, 840, 3540, 852}, {nullptr, 1800, 3540, 852},
    {nullptr, 2760, 3540, 972}, {nullptr, 3840, 3540, 732}, {nullptr, 4560, 3540, 732},
    {nullptr, 5400, 3540, 852}, {nullptr, 6408, 3540, 852}, {nullptr, 7452, 3540, 1000},
    {nullptr, 1788, 3900, 852}, {nullptr, 2748, 3900, 852}, {nullptr, 3840, 3900, 672},
    {nullptr, 4560, 3900, 1512}, {nullptr, 6408, 3900, 1344}, {nullptr, 7944, 3900, 960},
    {QT_TRANSLATE_NOOP("oskelin::CastleEditor", "Troop 1"), 36, 4608, 960},
    {QT_TRANSLATE_NOOP("oskelin::CastleEditor", "Troop 2"), 1140, 4608, 960},
    {QT_TRANSLATE_NOOP("oskelin::CastleEditor", "Troop 3"), 2184, 4632, 960},
    {QT_TRANSLATE_NOOP("oskelin::CastleEditor", "Troop 4"), 3216, 4608, 960},
    {QT_TRANSLATE_NOOP("oskelin::CastleEditor", "Troop 5"), 4200, 4596, 960},
    {QT_TRANSLATE_NOOP("oskelin::CastleEditor", "Troop 6"), 5232, 4608, 960},
    {QT_TRANSLATE_NOOP("oskelin::CastleEditor", "Upgrade"), 1140, 4935, 960},
    {QT_TRANSLATE_NOOP("oskelin::CastleEditor", "Upgrade"), 2184, 4935, 960},
    {QT_TRANSLATE_NOOP("oskelin::CastleEditor", "Upgrade"), 3216, 4935, 960},
    {QT_TRANSLATE_NOOP("oskelin::CastleEditor", "Upgrade"), 4200, 4935, 960},
    {QT_TRANSLATE_NOOP("oskelin::CastleEditor", "Upgrade"), 5232, 4935, 960},
    {QT_TRANSLATE_NOOP("oskelin::CastleEditor", "Upgrade 2"), 6360, 4935, 1164},
}};
// clang-format on

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, Place place, const QFont& font, bool blue) {
    QLabel* label = nullptr;
    if (blue) {
        label = MakeBlueLabel(parent, QString::fromLatin1(name), text, font);
    } else {
        label = new QLabel(text, parent);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(font);
    }
    PlaceTwips(label, place.Left, place.Top, place.Width, place.Height);
    return label;
}

}  // namespace

CastleEditor::CastleEditor(SavedGame& game, const Vocabulary& tables)
    : EditorWindow(game), game_(game), creatures_(tables.Creatures), castleTypes_(tables.CastleTypes) {
    setObjectName(QStringLiteral("CastleEditForm"));
    //: The castle editor's caption; %1 is the version. The spaces set the text apart on the title bar.
    setWindowTitle(tr("Players Castle         Oskelin Ver %1").arg(QLatin1String(kVersionText)));
    // No minimise or maximise box and no close box: Update and Cancel are the ways out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    UseEditorSize(false);
    UseGreyBackground(this);
    // A box that the castle type rules out is greyed, but its caption must stay readable on
    // the grey background.
    QPalette palette = this->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    }
    setPalette(palette);
    setFont(SansSerif(7.8, true));

    BuildGarrisonRows();
    BuildCastleTypes();
    BuildBuildingPanel();
    BuildButtonsAndStatus();
    // A caption longer in the windows' language than its place is widened; English keeps its layout.
    WidenCaptionsToFit(this);
}

CastleEditor::~CastleEditor() {
    // The window can be destroyed while it is shown, when the program ends under it. Hiding it
    // then takes the focus from a garrison box after this part of the object is gone, and the
    // box's signal must no longer reach the handlers here.
    for (ChoiceBox* slot : slots_) {
        slot->disconnect(this);
    }
    typeGroup_->disconnect(this);
}

void CastleEditor::BuildGarrisonRows() {
    const QFont heading = SansSerif(12, true, true);
    MakeLabel(this, "Label7",
              //: Heading over the garrison's creature boxes
              tr("Type"), {1800, 45, 735, 375}, heading, true);
    MakeLabel(this, "Label8",
              //: Heading over the garrison's amount boxes
              tr("Amount"), {5040, 45, 975, 375}, heading, true);

    const QFont rowFont = SansSerif(9.6, true);
    const std::vector<std::string>& creatures = creatures_.Names();
    for (int n = 0; n < kGarrisonSlots; ++n) {
        const std::size_t i = At(n);
        const QByteArray labelName = QStringLiteral("Label%1").arg(n + 2).toLatin1();
        //: A garrison row's label; %1 is the slot's number
        const QString labelText = tr("Slot %1").arg(n + 1);
        QLabel* label = MakeLabel(this, labelName.constData(), labelText,
                                  {kSlotLabelLefts[i], kSlotLabelTops[i], 1100, 300}, rowFont, false);

        auto* slot = new ChoiceBox(this);
        slot->setObjectName(Indexed("Slot", n));
        slot->setFont(rowFont);
        slot->SetEntries(creatures);
        PlaceTwips(slot, kSlotLefts[i], kSlotTops[i], 2532, 336);
        // The castle type's rules run again whenever a garrison box changes or gains or loses
        // the focus; they only ever reassert the selected type's state.
        connect(slot, &QComboBox::editTextChanged, this, &CastleEditor::ApplySelectedCastleTypeRules);
        connect(slot, &ChoiceBox::FocusChanged, this, &CastleEditor::ApplySelectedCastleTypeRules);
        slots_[i] = slot;
        // A combo box takes no name from its label for assistive technology: it is given one.
        label->setBuddy(slot);
        slot->setAccessibleName(labelText);

        auto* amount = new QLineEdit(this);
        amount->setObjectName(Indexed("SlotAmt", n));
        amount->setFont(rowFont);
        PlaceTwips(amount, 4150, kAmountTops[i], 1812, 372);
        amounts_[i] = amount;
        // The amount, its arrows and its "Max" have no label of their own: named after the row.
        //: The accessible name of a garrison row's amount box; %1 is the row's label ("Slot 1")
        const QString amountName = tr("%1 amount").arg(labelText);
        amount->setAccessibleName(amountName);

        auto* spin = new SpinButton(this);
        spin->setObjectName(Indexed("Spin", n));
        PlaceTwips(spin, 5964, kSpinTops[i], 492, 372);
        spin->Steps(amount, troops::kMaxAmount);
        spin->setAccessibleName(amountName);

        auto* max = new QPushButton(
            //: Button that fills in the largest amount
            tr("Max"), this);
        max->setObjectName(Indexed("MaxButton", n));
        PlaceTwips(max, 6456, kSpinTops[i], 492, 372);
        //: The accessible name of a garrison row's Max button; %1 is the row's label ("Slot 1")
        max->setAccessibleName(tr("%1 Max").arg(labelText));
        connect(max, &QPushButton::clicked, this, [amount] { amount->setText(troops::MaxAmountText()); });
    }
}

void CastleEditor::BuildCastleTypes() {
    MakeLabel(this, "Label1", tr("Castle Type:"), {120, 2700, 1608, 372}, SansSerif(12, true), true);
    typeGroup_ = new QButtonGroup(this);
    typeGroup_->setExclusive(true);
    for (int k = 0; k < static_cast<int>(kTypeOptions.size()); ++k) {
        const TypeOption& option = kTypeOptions[At(k)];
        auto* button = new QRadioButton(QString::fromStdString(castleTypes_.NameOf(k)), this);
        button->setObjectName(Indexed("CastleType", k));
        PlaceTwips(button, option.Left, 2760, option.Width, 216);
        typeGroup_->addButton(button, k);
        types_[At(k)] = button;
    }
    connect(typeGroup_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            ApplyCastleTypeRules(id);
        }
    });
}

void CastleEditor::BuildBuildingPanel() {
    const QFont heading = SansSerif(12, true, true);
    MakeLabel(this, "Label10", tr("Castle Buildings:"), {132, 3180, 2184, 372}, heading, true);
    MakeLabel(this, "Label9", tr("Troop Buildings:"), {0, 4248, 2184, 372}, heading, true);

    for (int b = 0; b < kBuildingBoxCount; ++b) {
        const BoxLook& look = kBoxes[At(b)];
        const QString caption = b < static_cast<int>(kBuildingBitOfBox.size())
                                    ? QString::fromStdString(BuildingName(kBuildingBitOfBox[At(b)], kNoCastleType))
                                    : tr(look.Caption);
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(Indexed("Bld", b));
        PlaceTwips(box, look.Left, look.Top, look.Width, kBoxHeight);
        boxes_[At(b)] = box;
        if (b == building_box::kMage) {
            // The level box and its label sit below "Mage", in the second row of buildings.
            mageLevel_ = new QLineEdit(this);
            mageLevel_->setObjectName(kMageLevelBox);
            PlaceTwips(mageLevel_, 24, 3864, 288, 288);
            // A level up to 255 shows whole: the box reaches up to its label, in a smaller type.
            mageLevel_->setFont(SansSerif(6, false));
            mageLevel_->setTextMargins(-1, 0, -1, 0);
            QLabel* level = MakeLabel(this, "Label11", tr("Mage Level"), {312, 3888, 1092, 252}, font(), true);
            level->setBuddy(mageLevel_);
        }
    }
}

void CastleEditor::BuildButtonsAndStatus() {
    auto* update = new QPushButton(tr("Update"), this);
    update->setObjectName(QStringLiteral("UpdateButtonT"));
    PlaceTwips(update, 636, 5256, 1572, 444);
    connect(update, &QPushButton::clicked, this, &CastleEditor::Update);

    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButtonT"));
    PlaceTwips(cancel, 5508, 5232, 1572, 468);
    connect(cancel, &QPushButton::clicked, this, [this] { Finish(false); });
    UseCancelButton(cancel);

    // The item the editor edits is the castle.
    status_ = new StatusPanels({{StatusPanel::Date, 1000},
                                {StatusPanel::Time, 1000},
                                {StatusPanel::Player, 2200, StatusPanels::Align::Centred},
                                {StatusPanel::File, 2200, StatusPanels::Align::Centred},
                                {StatusPanel::Item, 2500}},
                               kStatusHeightTwips, this);
    PlaceTwips(status_, 0, kHeightTwips - kStatusHeightTwips, kWidthTwips, kStatusHeightTwips);
    UseStatusPanels(status_);
    WatchBoxes(this);
}

void CastleEditor::ReadFromFile() {
    const EditTarget& target = Target();
    record_ = target.RecordOffset;

    // 1. The status bar's castle panel; the owner and the file are shown already.
    status_->SetText(
        StatusPanel::Item,
        tr("Current Castle: ") + QString::fromLatin1(target.ItemName.data(), qsizetype(target.ItemName.size())));

    // 2. The garrison: the amount first, then the creature, whose entry is selected when it
    // names one; "None" selects nothing.
    read_ = ReadCastle(game_, record_);
    const CastleForm shown = ShowCastle(read_, creatures_);
    for (int n = 0; n < kGarrisonSlots; ++n) {
        const GarrisonRowForm& row = shown.Garrison[At(n)];
        amounts_[At(n)]->setText(QString::fromStdString(row.Amount));
        slots_[At(n)]->ShowText(QString::fromStdString(row.Type), row.Chosen >= 0);
    }

    // 3. The buildings; bits without a box are written back as read.
    ShowBuildingView(shown.Buildings);

    // 4. The castle type; a code without an option leaves every option clear.
    if (shown.TypeCode) {
        types_[At(*shown.TypeCode)]->setChecked(true);
    } else {
        typeGroup_->setExclusive(false);
        for (QRadioButton* option : types_) {
            option->setChecked(false);
        }
        typeGroup_->setExclusive(true);
    }

    // 5 and 6. Focus to the first row, then the type's rules over the values just shown.
    slots_[0]->setFocus();
    ApplySelectedCastleTypeRules();
}

std::vector<ByteRange> CastleEditor::ShownBytes() const { return {CastleRecordSpan(Target().RecordOffset)}; }

CastleForm CastleEditor::Gather() const {
    CastleForm form;
    for (int n = 0; n < kGarrisonSlots; ++n) {
        form.Garrison[At(n)] = {slots_[At(n)]->currentText().toStdString(), slots_[At(n)]->ChosenIndex(),
                                amounts_[At(n)]->text().toStdString()};
    }
    form.Buildings = CurrentBuildingView();
    form.TypeCode = SelectedCastleType();
    return form;
}

std::vector<EditorWindow::RefusalMark> CastleEditor::LiveRefusals() const {
    std::vector<RefusalMark> marks;
    for (const Refusal& refusal : PlanCastle(read_, Gather(), creatures_).Refusals) {
        marks.push_back({CastleRefusalBox(refusal), CastleRefusalMessage(refusal)});
    }
    return marks;
}

EditorWindow::CheckedWrite CastleEditor::CheckControls() {
    // Written in the castle record's order: type, garrison, buildings.
    return Checked(
        PlanCastle(read_, Gather(), creatures_), CastleRefusalMessage,
        [this](const CastleWrite& plan) { WriteCastlePlan(game_, record_, plan); }, CastleRefusalFocus);
}

std::optional<int> CastleEditor::SelectedCastleType() const {
    const int id = typeGroup_ != nullptr ? typeGroup_->checkedId() : -1;
    if (id < 0) {
        return std::nullopt;
    }
    return id;
}

void CastleEditor::ApplyCastleTypeRules(std::optional<int> typeCode) {
    const std::optional<CastleTypeRule> rule = typeCode ? CastleTypeRuleOf(*typeCode) : std::nullopt;
    if (!rule) {
        return;
    }
    const auto caption = [](std::string_view text) {
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    };
    boxes_[At(building_box::kFirstOwnBuilding)]->setText(caption(rule->FirstOwnBuilding));
    boxes_[At(building_box::kSecondOwnBuilding)]->setText(caption(rule->SecondOwnBuilding));
    for (std::size_t i = 0; i < kTypeRuledBoxes.size(); ++i) {
        QCheckBox* box = boxes_[At(kTypeRuledBoxes[i])];
        box->setEnabled(rule->Allowed[i]);
        if (!rule->Allowed[i]) {
            box->setChecked(false);
        }
    }
}

void CastleEditor::ShowBuildingView(const BuildingView& view) {
    for (std::size_t b = 0; b < boxes_.size(); ++b) {
        boxes_[b]->setChecked(view.Checked[b]);
    }
    mageLevel_->setText(QString::fromStdString(view.MageLevelText));
}

BuildingView CastleEditor::CurrentBuildingView() const {
    BuildingView view;
    for (std::size_t b = 0; b < boxes_.size(); ++b) {
        view.Checked[b] = boxes_[b]->isChecked();
    }
    view.MageLevelText = mageLevel_->text().toStdString();
    return view;
}

}  // namespace oskelin
