#include "ui/status_panels.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include "ui/twips.h"

namespace oskelin {

StatusPanels::StatusPanels(const std::vector<Panel>& panels, int heightTwips, QWidget* parent)
    : QStatusBar(parent), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    setFixedHeight(TwipsToPixels(heightTwips));
    // The same small type on every window, so that the date fits its 1000-twip panel.
    setFont(SansSerif(7.8, true));
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const Panel& panel = panels[i];
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        // The last panel takes what room is left, up to its width, so that the gaps the status
        // bar puts between panels never push it past the window's edge.
        const bool last = i + 1 == panels.size();
        if (last) {
            label->setMaximumWidth(TwipsToPixels(panel.widthTwips));
            label->setMinimumWidth(0);
        } else {
            label->setFixedWidth(TwipsToPixels(panel.widthTwips));
        }
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignVCenter | (panel.kind == Kind::Text ? Qt::AlignLeft : Qt::AlignHCenter));
        addWidget(label, last ? 1 : 0);
        kinds_.push_back(panel.kind);
        labels_.push_back(label);
    }
    connect(timer_, &QTimer::timeout, this, &StatusPanels::Tick);
    timer_->start(1000);
    Tick();
}

void StatusPanels::SetText(int panel, const QString& text) {
    labels_.at(static_cast<std::size_t>(panel - 1))->setText(text);
}

QString StatusPanels::Text(int panel) const { return labels_.at(static_cast<std::size_t>(panel - 1))->text(); }

void StatusPanels::Tick() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        if (kinds_[i] == Kind::Date) {
            labels_[i]->setText(locale.toString(now.date(), QLocale::ShortFormat));
        } else if (kinds_[i] == Kind::Time) {
            labels_[i]->setText(locale.toString(now.time(), QLocale::LongFormat).section(' ', 0, 0));
        }
    }
}

}  // namespace oskelin
