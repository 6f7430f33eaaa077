// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/status_panels.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

#include "ui/translations.h"
#include "ui/twips.h"

namespace oskelin {

namespace {

// The locale's long time format without its time-zone field ("t" to "tttt"), and without the
// blanks and brackets that join that field to the time. Text in single quotes is literal.
QString FormatWithoutTimeZone(const QString& format) {
    QString kept;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        }
        if (quoted || c != QLatin1Char('t')) {
            kept += c;
            continue;
        }
        while (i + 1 < format.size() && format[i + 1] == QLatin1Char('t')) {
            ++i;
        }
        // "(t)" and "[t]" go as a whole.
        const QChar closing = kept.endsWith(QLatin1Char('('))   ? QLatin1Char(')')
                              : kept.endsWith(QLatin1Char('[')) ? QLatin1Char(']')
                                                                : QChar();
        if (!closing.isNull() && i + 1 < format.size() && format[i + 1] == closing) {
            kept.chop(1);
            ++i;
        }
        while (!kept.isEmpty() && kept.back().isSpace()) {
            kept.chop(1);
        }
        // A zone that leads the format leaves the blanks after it.
        while (kept.isEmpty() && i + 1 < format.size() && format[i + 1].isSpace()) {
            ++i;
        }
    }
    return kept;
}

QString TimeFormat(const QLocale& locale) { return FormatWithoutTimeZone(locale.timeFormat(QLocale::LongFormat)); }

}  // namespace

const StatusPanelPlace& PlaceOf(StatusPanel panel) {
    for (const StatusPanelPlace& place : kStatusPanelPlaces) {
        if (place.Panel == panel) {
            return place;
        }
    }
    throw std::out_of_range("a status panel without a place");
}

QString StatusPanelName(StatusPanel panel) { return QString::fromLatin1(PlaceOf(panel).ObjectName); }

QString TimeText(const QLocale& locale, const QTime& time) { return locale.toString(time, TimeFormat(locale)); }

int WidestTimeText(const QLocale& locale, const QFontMetrics& metrics) {
    // Digits may differ in width. The hour decides the AM/PM marker too, so find the widest
    // hour first, then the widest minute and second with it: of each the widest tens digit (0 to
    // 5), then the widest units digit with it. Every window measures the time the moment it is
    // built, so this stays at a few dozen texts rather than every minute and second.
    const QString format = TimeFormat(locale);
    const auto width = [&](int hour, int minute, int second) {
        return metrics.horizontalAdvance(locale.toString(QTime(hour, minute, second), format));
    };
    // The first of the values from `from` to `to` whose text is widest.
    const auto widest = [](int from, int to, int step, const auto& widthOf) {
        int best = from;
        int bestWidth = widthOf(from);
        for (int value = from + step; value <= to; value += step) {
            const int w = widthOf(value);
            if (w > bestWidth) {
                best = value;
                bestWidth = w;
            }
        }
        return best;
    };
    const int hour = widest(0, 23, 1, [&](int h) { return width(h, 0, 0); });
    const int minuteTens = widest(0, 50, 10, [&](int m) { return width(hour, m, 0); });
    const int minute = widest(minuteTens, minuteTens + 9, 1, [&](int m) { return width(hour, m, 0); });
    const int secondTens = widest(0, 50, 10, [&](int s) { return width(hour, minute, s); });
    const int second = widest(secondTens, secondTens + 9, 1, [&](int s) { return width(hour, minute, s); });
    return width(hour, minute, second);
}

StatusPanels::StatusPanels(std::vector<Panel> panels, int heightTwips, QWidget* parent)
    : QStatusBar(parent), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    setFixedHeight(TwipsToPixels(heightTwips));
    // The same small type on every window, so that the date fits its 1000-twip panel.
    setFont(SansSerif(7.8, true));
    std::stable_sort(panels.begin(), panels.end(),
                     [](const Panel& a, const Panel& b) { return PlaceOf(a.shows).Place < PlaceOf(b.shows).Place; });
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const Panel& panel = panels[i];
        const Kind kind = panel.shows == StatusPanel::Date   ? Kind::Date
                          : panel.shows == StatusPanel::Time ? Kind::Time
                          : panel.align == Align::Centred    ? Kind::CentredText
                                                             : Kind::Text;
        auto* label = new QLabel(this);
        label->setObjectName(StatusPanelName(panel.shows));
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
        label->setAlignment(Qt::AlignVCenter | (kind == Kind::Text ? Qt::AlignLeft : Qt::AlignHCenter));
        addWidget(label, last ? 1 : 0);
        shows_.push_back(panel.shows);
        kinds_.push_back(kind);
        labels_.push_back(label);
    }
    FitTimePanels();
    texts_.resize(labels_.size());
    for (const QLabel* label : labels_) {
        widths_.push_back(label->maximumWidth());
    }
    connect(timer_, &QTimer::timeout, this, &StatusPanels::Tick);
    timer_->start(1000);
    Tick();
}

void StatusPanels::FitTimePanels() {
    for (std::size_t i = 0; i + 1 < labels_.size(); ++i) {
        if (kinds_[i] != Kind::Time) {
            continue;
        }
        QLabel* label = labels_[i];
        // The text, the sunken frame on both sides and a pixel of air on each side.
        const int needed = WidestTimeText(QLocale(), label->fontMetrics()) + 2 * label->frameWidth() + 2;
        const int extra = needed - label->maximumWidth();
        if (extra <= 0) {
            continue;
        }
        QLabel* next = labels_[i + 1];
        label->setFixedWidth(needed);
        if (next->minimumWidth() == next->maximumWidth()) {
            next->setFixedWidth(std::max(0, next->maximumWidth() - extra));
        } else {
            next->setMaximumWidth(std::max(0, next->maximumWidth() - extra));
        }
    }
}

std::size_t StatusPanels::IndexOf(StatusPanel panel) const {
    const auto found = std::find(shows_.begin(), shows_.end(), panel);
    if (found == shows_.end()) {
        throw std::out_of_range("the status bar has no such panel");
    }
    return static_cast<std::size_t>(found - shows_.begin());
}

bool StatusPanels::Holds(StatusPanel panel) const {
    return std::find(shows_.begin(), shows_.end(), panel) != shows_.end();
}

void StatusPanels::SetText(StatusPanel panel, const QString& text) {
    const std::size_t index = IndexOf(panel);
    labels_[index]->setText(text);
    texts_[index] = text;
    if (kinds_[index] == Kind::Text || kinds_[index] == Kind::CentredText) {
        FitTextPanels();
    }
}

QString StatusPanels::Text(StatusPanel panel) const {
    const std::size_t index = IndexOf(panel);
    const Kind kind = kinds_[index];
    return kind == Kind::Text || kind == Kind::CentredText ? texts_[index] : labels_[index]->text();
}

int StatusPanels::NeededWidth(const QLabel* label, const QString& text) const {
    if (text.isEmpty()) {
        return 0;
    }
    // A framed label keeps the width of an "x" clear beside text it aligns to the left.
    const QFontMetrics metrics = label->fontMetrics();
    const int indent = (label->alignment() & Qt::AlignLeft) != 0 ? metrics.horizontalAdvance(QLatin1Char('x')) : 0;
    // The text, the sunken frame on both sides and a pixel of air on each side.
    return metrics.horizontalAdvance(text) + indent + 2 * label->frameWidth() + 2;
}

void StatusPanels::FitTextPanels() {
    const std::size_t count = labels_.size();
    const auto isText = [this](std::size_t i) { return kinds_[i] == Kind::Text || kinds_[i] == Kind::CentredText; };
    std::vector<int> width = widths_;
    std::vector<int> needed(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        needed[i] = isText(i) ? NeededWidth(labels_[i], texts_[i]) : width[i];
    }
    for (std::size_t i = 0; i < count; ++i) {
        // The nearest text panels first: the next, the one before, then two away, ...
        for (std::size_t step = 1; step < count && isText(i) && needed[i] > width[i]; ++step) {
            for (const std::size_t j : {i + step, i - step}) {  // i - step wraps past 0 to a large number
                if (j >= count || !isText(j)) {
                    continue;
                }
                const int spare = width[j] - std::max(needed[j], 0);
                const int taken = std::min(std::max(spare, 0), needed[i] - width[i]);
                width[j] -= taken;
                width[i] += taken;
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!isText(i)) {
            continue;
        }
        QLabel* label = labels_[i];
        if (i + 1 == count) {
            label->setMaximumWidth(width[i]);
        } else {
            label->setFixedWidth(width[i]);
        }
        QString shown = texts_[i];
        if (needed[i] > width[i]) {
            const int room = std::max(0, width[i] - (needed[i] - label->fontMetrics().horizontalAdvance(shown)));
            shown = label->fontMetrics().elidedText(shown, Qt::ElideMiddle, room);
        }
        label->setText(shown);
        label->setToolTip(shown == texts_[i] ? QString() : texts_[i]);
    }
    // The panels take their new widths now, not at the next turn of the event loop, so that the
    // window never shows a text in a panel still too narrow for it.
    if (layout() != nullptr) {
        layout()->activate();
    }
}

void StatusPanels::Tick() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    // The date in the form of the windows' language, as their texts are; English follows the
    // system's form, as it always has.
    const QLocale dates = LanguageInUse().isEmpty() ? locale : QLocale(LanguageInUse());
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        if (kinds_[i] == Kind::Date) {
            labels_[i]->setText(dates.toString(now.date(), QLocale::ShortFormat));
        } else if (kinds_[i] == Kind::Time) {
            labels_[i]->setText(TimeText(locale, now.time()));
        }
    }
}

}  // namespace oskelin
