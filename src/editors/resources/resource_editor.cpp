// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/resources/resource_editor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>
#include <string>

#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "ui/number_text.h"
#include "ui/spin_button.h"
#include "ui/status_panels.h"
#include "ui/translations.h"
#include "ui/twips.h"
#include "ui/version.h"
#include "ui/widen_to_fit.h"

namespace oskelin {

namespace {

// One row of the window: names of its controls and their places, in twips. The rows follow
// kResourceFields, whose rows hold their captions.
struct RowLayout {
    const char* label;
    // The box, spin and max names are also looked up by kTabOrder, so a renamed control has to
    // change in both tables.
    const char* box;
    const char* spin;
    const char* max;
    int labelLeft, boxLeft, boxWidth, spinLeft, maxLeft, top, boxHeight;
};

constexpr std::array<RowLayout, kResourceCount> kRows = {{
    {"Label2", "LText", "Spin4", "Command3D3", 180, 1860, 1215, 3060, 3540, 1275, 360},
    {"Label3", "MText", "Spin5", "Command3D4", 180, 1860, 1215, 3060, 3540, 1875, 375},
    {"Label4", "Otext", "Spin6", "Command3D5", 180, 1860, 1215, 3060, 3540, 2595, 375},
    {"Label5", "SText", "Spin1", "KMaxButton", 5580, 6540, 1695, 8220, 8700, 1275, 375},
    {"Label6", "CText", "Spin2", "Command3D1", 5460, 6540, 1695, 8220, 8700, 1875, 375},
    {"Label7", "GemText", "Spin3", "Command3D2", 5580, 6540, 1695, 8220, 8700, 2475, 375},
    {"Label8", "GoldText", "Spin7", "Command3D6", 2820, 3780, 1695, 5460, 5940, 3315, 375},
}};

// The order the Tab key goes through the controls: the boxes, Update, Cancel, the "Max" buttons
// from the sulfur row's on (gold's last), then the spin buttons from gold's down to sulfur's.
constexpr std::array<const char*, 23> kTabOrder = {
    "LText",      "MText",         "Otext",         "SText",      "CText",      "GemText",
    "GoldText",   "UpdateButtonR", "CancelButtonR", "KMaxButton", "Command3D1", "Command3D2",
    "Command3D3", "Command3D4",    "Command3D5",    "Command3D6", "Spin7",      "Spin6",
    "Spin5",      "Spin4",         "Spin3",         "Spin2",      "Spin1"};

// Twips, for the spin and "Max" buttons; Update and Cancel are given their own sizes.
constexpr int kButtonWidth = 495;
constexpr int kButtonHeight = 375;

}  // namespace

ResourceEditor::ResourceEditor(SavedGame& game) : EditorWindow(game), game_(game) {
    setObjectName(QStringLiteral("HResForm"));
    //: The resource editor's caption; %1 is the version. The spaces set the text apart on the title bar.
    setWindowTitle(tr("Players Resources               Oskelin Ver %1").arg(QLatin1String(kVersionText)));
    // No minimise or maximise box and no control box: Update and Cancel are the ways out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    UseEditorSize(false);
    move(TwipsToPixels(1116), TwipsToPixels(1812));
    UseGreyBackground(this);
    setFont(SansSerif(9.6, true));

    for (std::size_t i = 0; i < kResourceCount; ++i) {
        const RowLayout& row = kRows[i];
        const QString maxText = FormatNumber(ResourceLimit(i));

        const QString caption = tr(kResourceFields[i].Field->Caption.data());
        auto* label = new QLabel(caption, this);
        label->setObjectName(QString::fromLatin1(row.label));
        PlaceTwips(label, row.labelLeft, row.top, row.boxLeft - row.labelLeft, row.boxHeight);

        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(row.box));
        box->setAlignment(Qt::AlignRight);
        PlaceTwips(box, row.boxLeft, row.top, row.boxWidth, row.boxHeight);
        boxes_[i] = box;
        label->setBuddy(box);  // assistive technology reads the label as the box's name

        auto* spin = new SpinButton(this);
        spin->setObjectName(QString::fromLatin1(row.spin));
        PlaceTwips(spin, row.spinLeft, row.top, kButtonWidth, kButtonHeight);
        const double limit = ResourceLimit(i);
        spin->Steps(box, limit);
        // The spin and "Max" buttons carry no words of their own that name their row.
        const QString resource = WithoutColon(caption);
        spin->setAccessibleName(resource);

        auto* max = new QPushButton(
            //: Button that fills in the largest amount
            tr("Max"), this);
        max->setObjectName(QString::fromLatin1(row.max));
        PlaceTwips(max, row.maxLeft, row.top, kButtonWidth, kButtonHeight);
        //: The accessible name of a row's Max button; %1 is the resource ("Gold")
        max->setAccessibleName(tr("%1 Max").arg(resource));
        connect(max, &QPushButton::clicked, this, [box, maxText] { box->setText(maxText); });
    }

    auto* update = new QPushButton(tr("Update"), this);
    update->setObjectName(QStringLiteral("UpdateButtonR"));
    PlaceTwips(update, 420, 4020, 1575, 495);
    connect(update, &QPushButton::clicked, this, &ResourceEditor::Update);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButtonR"));
    PlaceTwips(cancel, 7020, 4035, 1695, 495);
    connect(cancel, &QPushButton::clicked, this, [this] { Finish(false); });
    UseCancelButton(cancel);

    for (std::size_t i = 1; i < kTabOrder.size(); ++i) {
        setTabOrder(findChild<QWidget*>(QLatin1String(kTabOrder[i - 1])),
                    findChild<QWidget*>(QLatin1String(kTabOrder[i])));
    }

    // The resources are no item of their own: that panel stays blank.
    statusBar_ = new StatusPanels({{StatusPanel::Date, 1000},
                                   {StatusPanel::Time, 1000},
                                   {StatusPanel::Player, 2500, StatusPanels::Align::Centred},
                                   {StatusPanel::File, 2200},
                                   {StatusPanel::Item, 2000}},
                                  408, this);
    statusBar_->setGeometry(0, height() - statusBar_->height(), width(), statusBar_->height());
    UseStatusPanels(statusBar_);
    WatchBoxes(this);
    // A caption longer in the windows' language than its place is widened; English keeps its layout.
    WidenCaptionsToFit(this);
}

void ResourceEditor::ReadFromFile() {
    const int player = Target().PlayerNumber;
    if (player < 1 || player > kMaxPlayers) {
        throw std::out_of_range("No player " + std::to_string(player) + " in this saved game");
    }
    statusBar_->SetText(StatusPanel::Item, QStringLiteral(" "));
    read_ = ReadKingdomResources(game_, player);
    const ResourceForm shown = ShowResources(read_);
    for (std::size_t i = 0; i < kResourceCount; ++i) {
        boxes_[i]->setText(QString::fromStdString(shown[i]));
    }
    boxes_[0]->setFocus();
}

std::vector<ByteRange> ResourceEditor::ShownBytes() const {
    return {ResourceBlockSpan(Target().PlayerNumber, game_.Kind())};
}

ResourceForm ResourceEditor::Gather() const {
    ResourceForm form;
    for (std::size_t i = 0; i < kResourceCount; ++i) {
        form[i] = boxes_[i]->text().toStdString();
    }
    return form;
}

std::vector<EditorWindow::RefusalMark> ResourceEditor::LiveRefusals() const {
    std::vector<RefusalMark> marks;
    for (const Refusal& refusal : PlanResources(read_, Gather()).Refusals) {
        for (std::size_t i = 0; i < kResourceCount; ++i) {
            if (kResourceFields[i].Field == refusal.Field) {
                marks.push_back({boxes_[i]->objectName(), ResourceRefusalMessage(refusal)});
            }
        }
    }
    return marks;
}

EditorWindow::CheckedWrite ResourceEditor::CheckControls() {
    return Checked(PlanResources(read_, Gather()), ResourceRefusalMessage, [this](const KingdomResources& values) {
        WriteKingdomResources(game_, Target().PlayerNumber, values);
    });
}

}  // namespace oskelin
