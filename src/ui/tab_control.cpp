// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tab_control.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace oskelin {

namespace {

// One tab, as assistive technology sees it. It has no widget of its own: the tab control
// draws it.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(TabControl* control, int index) : control_(control), index_(index) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The static_cast matters because the class has two bases: a void pointer must hold the
        // address of the action part, and plain "this" would give the address of the first base.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    // The QPointer turns null when the control is destroyed, so an interface that outlives the
    // control reports itself invalid. The methods that read the control's tabs check this first.
    bool isValid() const override { return control_ != nullptr && index_ < control_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return isValid() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(control_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QString text(QAccessible::Text type) const override {
        return isValid() && type == QAccessible::Name ? control_->tabText(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        state.selected = control_->currentIndex() == index_;
        // A tab has no widget that could take the focus, so the tab in front counts as focused
        // while the control has it.
        state.focused = state.selected && control_->hasFocus();
        state.invisible = !control_->isVisible();
        state.disabled = !control_->isEnabled();
        return state;
    }
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect tab = control_->TabRect(index_);
        return {control_->mapToGlobal(tab.topLeft()), tab.size()};
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (isValid() && name == pressAction()) {
            control_->setCurrentIndex(index_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    const TabControl* Control() const { return control_; }
    int Index() const { return index_; }

private:
    QPointer<TabControl> control_;
    int index_;
};

QAccessibleInterface* MakeAccessible(const QString& key, QObject* object);

}  // namespace

// The tab control as a page tab list: its tabs, then the area that shows the page in front.
class TabControlAccessible : public QAccessibleWidget {
public:
    explicit TabControlAccessible(TabControl* control) : QAccessibleWidget(control, QAccessible::PageTabList) {}
    ~TabControlAccessible() override {
        // The tab interfaces belong to no QObject whose end would clear them from Qt's registry,
        // so they are deleted here by the ids that child() stored.
        for (const QAccessible::Id id : tabs_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    // A copy would hold the same ids, and both destructors would delete the same interfaces.
    TabControlAccessible(const TabControlAccessible&) = delete;
    TabControlAccessible& operator=(const TabControlAccessible&) = delete;

    // As Qt's tab bar: unless the control was given a name, it is named by the tab in front.
    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name && Control()->accessibleName().isEmpty() && Control()->currentIndex() >= 0) {
            return Control()->tabText(Control()->currentIndex());
        }
        return QAccessibleWidget::text(type);
    }

    int childCount() const override { return Control()->count() + 1; }

    // Tab interfaces are made on demand and kept, so asking again gives the same object. The loop
    // fills every place up to the index: with an empty list, child(2) registers tabs 0, 1 and 2.
    // Thus a tab's place in tabs_ equals its index, which holds because tabs are only ever
    // appended. The index after the last tab is the page area.
    QAccessibleInterface* child(int index) const override {
        if (index >= 0 && index < Control()->count()) {
            while (static_cast<int>(tabs_.size()) <= index) {
                auto* tab = new TabAccessible(Control(), static_cast<int>(tabs_.size()));
                tabs_.push_back(QAccessible::registerAccessibleInterface(tab));
            }
            return QAccessible::accessibleInterface(tabs_[static_cast<std::size_t>(index)]);
        }
        return index == Control()->count() ? QAccessible::queryAccessibleInterface(Control()->pages_) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        // Tabs are recognised by their type, since their object() is null. A tab of another
        // control is no child of this one.
        if (const auto* tab = dynamic_cast<const TabAccessible*>(child)) {
            return tab->Control() == Control() ? tab->Index() : -1;
        }
        return child->object() == Control()->pages_ ? Control()->count() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // Rectangles are in screen coordinates, as x and y are. Tabs are tried before the page
        // area, in the order of child().
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* candidate = child(i);
            if (candidate != nullptr && candidate->rect().contains(x, y)) {
                return candidate;
            }
        }
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        // Focus on the control itself is reported as focus on the tab in front; focus inside a
        // page is left to the base class.
        if (Control()->hasFocus() && Control()->currentIndex() >= 0) {
            return child(Control()->currentIndex());
        }
        return QAccessibleWidget::focusChild();
    }

private:
    TabControl* Control() const { return static_cast<TabControl*>(widget()); }

    mutable std::vector<QAccessible::Id> tabs_;
};

namespace {

QAccessibleInterface* MakeAccessible(const QString& key, QObject* object) {
    auto* control = qobject_cast<TabControl*>(object);
    // Qt asks with the names of the object's class and then of its base classes. Testing the name
    // as well as the type answers only at TabControl's own level, so a factory for a derived class
    // can answer first. Null lets Qt go on looking.
    if (control != nullptr && key == QLatin1String(TabControl::staticMetaObject.className())) {
        return new TabControlAccessible(control);
    }
    return nullptr;
}

}  // namespace

// At least one tab per row is enforced because RowCount and TabRect divide by this number.
TabControl::TabControl(int tabsPerRow, QWidget* parent)
    : QWidget(parent), tabsPerRow_(std::max(1, tabsPerRow)), pages_(new QStackedWidget(this)) {
    // The static initializer installs the factory once per process, however many controls are
    // made.
    static const bool accessible = (QAccessible::installFactory(&MakeAccessible), true);
    (void)accessible;
    setFocusPolicy(Qt::TabFocus);
    const struct {
        QKeyCombination keys;
        int step;
    } shortcuts[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::Key_PageDown, 1},
        // Shift+Tab arrives as Backtab; Qt matches it to a sequence written with Tab.
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    for (const auto& shortcut : shortcuts) {
        const int step = shortcut.step;
        new QShortcut(
            QKeySequence(shortcut.keys), this, this, [this, step] { Step(step); }, Qt::WindowShortcut);
    }
}

void TabControl::Step(int by) {
    if (count() > 0) {
        // Adding count() before the second remainder keeps a step back from going negative: with
        // five tabs, from 0 by -1, -1 becomes 4. The check above avoids a division by zero.
        setCurrentIndex(((current_ + by) % count() + count()) % count());
    }
}

int TabControl::addTab(QWidget* page, const QString& caption) {
    // The caption goes in first because count() counts captions, and setCurrentIndex refuses an
    // index that is not below it. Captions and pages grow together, so one index serves both.
    captions_.append(caption);
    const int index = pages_->addWidget(page);
    if (current_ < 0) {
        setCurrentIndex(index);
    }
    // A new tab can start a new row, which moves the page area down; with five to a row, the sixth
    // tab does.
    resizeEvent(nullptr);
    update();
    return index;
}

int TabControl::count() const { return static_cast<int>(captions_.size()); }

// An index out of range, or the one already in front, changes nothing and emits nothing. Otherwise
// handlers of currentAboutToChange still read the old currentIndex(), while those of
// currentChanged run last, with the new page in front and assistive technology told.
void TabControl::setCurrentIndex(int index) {
    if (index < 0 || index >= count() || index == current_) {
        return;
    }
    emit currentAboutToChange(index);
    current_ = index;
    pages_->setCurrentIndex(index);
    update();
    if (QAccessible::isActive()) {
        if (hasFocus()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            // The child numbers in both events are those of TabControlAccessible::child(), where
            // tabs count from 0.
            focus.setChild(index);
            QAccessible::updateAccessibility(&focus);
        }
        QAccessibleEvent selection(this, QAccessible::Selection);
        selection.setChild(index);
        QAccessible::updateAccessibility(&selection);
    }
    emit currentChanged(index);
}

QString TabControl::tabText(int index) const { return captions_.value(index); }

QWidget* TabControl::widget(int index) const { return pages_->widget(index); }

// A widget that is not a page gives -1, which setCurrentIndex ignores.
void TabControl::setCurrentWidget(QWidget* page) { setCurrentIndex(pages_->indexOf(page)); }

// Rounds up, so a part-filled row counts: 11 tabs at five to a row give (11 + 4) / 5 = 3 rows, and
// no tabs give none.
int TabControl::RowCount() const { return (count() + tabsPerRow_ - 1) / tabsPerRow_; }

int TabControl::RowHeight() const { return fontMetrics().height() + 6; }

QRect TabControl::TabRect(int index) const {
    if (index < 0 || index >= count()) {
        return {};
    }
    const int row = index / tabsPerRow_;
    const int column = index % tabsPerRow_;
    // Both edges are computed from the full width, so neighbours meet without gaps and the last
    // column ends at the right border. At width 100 with three to a row, the edges are 0, 33, 66
    // and 100.
    const int left = width() * column / tabsPerRow_;
    const int right = width() * (column + 1) / tabsPerRow_;
    return {left, row * RowHeight(), right - left, RowHeight()};
}

void TabControl::resizeEvent(QResizeEvent* event) {
    // addTab calls this with null to lay out the page area again; the base class gets real events
    // only.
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
    // The frame starts one pixel above the lower edge of the tab rows and is drawn first, so the
    // tabs paint over that overlap.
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
        // initFrom copies the control's focus into every tab's state. It is cleared here and given
        // back only to the tab in front, so that one tab at most is drawn focused.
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
    // The arrow keys stop at the first and last tab, unlike Step, which wraps. A key that moves
    // nothing goes on to the base class.
    if (event->key() == Qt::Key_Left && current_ > 0) {
        setCurrentIndex(current_ - 1);
    } else if (event->key() == Qt::Key_Right && current_ + 1 < count()) {
        setCurrentIndex(current_ + 1);
    } else {
        QWidget::keyPressEvent(event);
    }
}

}  // namespace oskelin
