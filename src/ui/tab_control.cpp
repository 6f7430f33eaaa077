#include "ui/tab_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace oskelin {

TabControl::TabControl(int tabsPerRow, QWidget* parent)
    : QWidget(parent), tabsPerRow_(std::max(1, tabsPerRow)), pages_(new QStackedWidget(this)) {
    setFocusPolicy(Qt::TabFocus);
}

int TabControl::addTab(QWidget* page, const QString& caption) {
    captions_.append(caption);
    const int index = pages_->addWidget(page);
    if (current_ < 0) {
        setCurrentIndex(index);
    }
    resizeEvent(nullptr);
    update();
    return index;
}

int TabControl::count() const { return static_cast<int>(captions_.size()); }

void TabControl::setCurrentIndex(int index) {
    if (index < 0 || index >= count() || index == current_) {
        return;
    }
    current_ = index;
    pages_->setCurrentIndex(index);
    update();
    emit currentChanged(index);
}

QString TabControl::tabText(int index) const { return captions_.value(index); }

QWidget* TabControl::widget(int index) const { return pages_->widget(index); }

void TabControl::setCurrentWidget(QWidget* page) { setCurrentIndex(pages_->indexOf(page)); }

int TabControl::RowCount() const { return (count() + tabsPerRow_ - 1) / tabsPerRow_; }

int TabControl::RowHeight() const { return fontMetrics().height() + 6; }

QRect TabControl::TabRect(int index) const {
    if (index < 0 || index >= count()) {
        return {};
    }
    const int row = index / tabsPerRow_;
    const int column = index % tabsPerRow_;
    const int left = width() * column / tabsPerRow_;
    const int right = width() * (column + 1) / tabsPerRow_;
    return {left, row * RowHeight(), right - left, RowHeight()};
}

void TabControl::resizeEvent(QResizeEvent* event) {
    if (event != nullptr) {
        QWidget::resizeEvent(event);
    }
    const int top = RowCount() * RowHeight();
    pages_->setGeometry(2, top + 2, std::max(0, width() - 4), std::max(0, height() - top - 4));
}

void TabControl::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    const int top = RowCount() * RowHeight();

    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(0, top - 1, width(), height() - top + 1);
    frame.shape = QTabBar::RoundedNorth;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);

    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab tab;
        tab.initFrom(this);
        tab.rect = TabRect(i);
        tab.text = captions_[i];
        tab.shape = QTabBar::RoundedNorth;
        const int column = i % tabsPerRow_;
        tab.position = column == 0                 ? QStyleOptionTab::Beginning
                       : column == tabsPerRow_ - 1 ? QStyleOptionTab::End
                                                   : QStyleOptionTab::Middle;
        tab.state &= ~QStyle::State_HasFocus;
        if (i == current_) {
            tab.state |= QStyle::State_Selected;
            if (hasFocus()) {
                tab.state |= QStyle::State_HasFocus;
            }
        }
        painter.drawControl(QStyle::CE_TabBarTab, tab);
    }
}

void TabControl::mousePressEvent(QMouseEvent* event) {
    for (int i = 0; i < count(); ++i) {
        if (TabRect(i).contains(event->position().toPoint())) {
            setCurrentIndex(i);
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void TabControl::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Left && current_ > 0) {
        setCurrentIndex(current_ - 1);
    } else if (event->key() == Qt::Key_Right && current_ + 1 < count()) {
        setCurrentIndex(current_ + 1);
    } else {
        QWidget::keyPressEvent(event);
    }
}

}  // namespace oskelin
