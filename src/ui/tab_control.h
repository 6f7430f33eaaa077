// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QStackedWidget;

namespace oskelin {

// A tab control whose tabs stand in rows of a fixed number each, above one page at a time, as
// the editors' many-tab windows lay them out. Rows keep their places when a tab is chosen.
//
// As Qt's own tab widget, it steps through its tabs with Ctrl+Tab and Ctrl+PageDown, and back
// with Ctrl+Shift+Tab and Ctrl+PageUp, from anywhere in its window, wrapping around. Assistive
// technology sees it as Qt's tab bar: a page tab list whose children are the page tabs (each
// with its caption, its place on screen, whether it is in front, and a press action that brings
// it to the front), followed by the page area.
class TabControl : public QWidget {
    Q_OBJECT
public:
    explicit TabControl(int tabsPerRow, QWidget* parent = nullptr);

    int addTab(QWidget* page, const QString& caption);
    int count() const;
    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);
    QString tabText(int index) const;
    QWidget* widget(int index) const;
    void setCurrentWidget(QWidget* page);

    // The area of a tab's caption, in this widget's coordinates.
    QRect TabRect(int index) const;

signals:
    // Before a page comes to the front, while it is still hidden: a window that makes a page's
    // controls only when they are first needed makes them here.
    void currentAboutToChange(int index);
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TabControlAccessible;

    int RowCount() const;
    int RowHeight() const;
    void Step(int by);

    int tabsPerRow_;
    int current_ = -1;
    QStringList captions_;
    QStackedWidget* pages_;
};

}  // namespace oskelin
