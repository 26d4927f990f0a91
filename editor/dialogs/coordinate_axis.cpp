#include "editor/dialogs/coordinate_axis.h"

#include <QKeyEvent>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace orq {
namespace {

/// Reads as far as the text is a number, blanks aside, and rounds halves to even. Out of range means the maximum.
int readCoordinate(QString text)
{
    static const QRegularExpression number(R"(^-?\d*(\.\d*)?)");
    const double value = std::nearbyint(number.match(text.remove(' ').remove('\t')).captured().toDouble());
    return value < 0 || value > maxCoordinate ? maxCoordinate : static_cast<int>(value);
}

bool editsTheNumber(const QKeyEvent& key)
{
    const QString text = key.text();
    return key.key() == Qt::Key_Backspace || (text.size() == 1 && text[0] >= '0' && text[0] <= '9');
}

/// Keys that type nothing: those that move the caret, Delete, and the shortcuts of the clipboard.
bool isCommand(const QKeyEvent& key)
{
    return key.text().isEmpty() || key.key() == Qt::Key_Delete || key.matches(QKeySequence::Paste) ||
           key.matches(QKeySequence::Copy) || key.matches(QKeySequence::SelectAll);
}

} // namespace

CoordinateAxis::CoordinateAxis(QLineEdit* box, ScrollBar* bar, int stored) : box_(box), bar_(bar), stored_(stored)
{
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setAttribute(Qt::WA_InputMethodEnabled, false); // Composed characters would bypass the filter.
    box->installEventFilter(this);
    bar->setMax(maxCoordinate);
    bar->setNumber(stored);
    showNumber(stored);
    connect(bar, &ScrollBar::changed, this, &CoordinateAxis::showNumber);
}

void CoordinateAxis::lock()
{
    box_->setReadOnly(true);
    bar_->setEnabled(false);
}

int CoordinateAxis::finish()
{
    apply();
    return keepsNegative() ? stored_ : position();
}

bool CoordinateAxis::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (editsTheNumber(*key)) {
        box_->event(key);
        apply();
        return true;
    }
    if (isCommand(*key))
        return false;
    key->ignore(); // It passes the box by and goes on to the window, which answers Enter and Escape.
    return true;
}

bool CoordinateAxis::keepsNegative() const
{
    return stored_ < 0 && box_->text() == QString::number(stored_);
}

void CoordinateAxis::apply()
{
    if (keepsNegative())
        return;
    bar_->setNumber(readCoordinate(box_->text()));
    showNumber(position());
}

void CoordinateAxis::showNumber(int number)
{
    // Setting the same text again would throw the caret to the end.
    if (const QString text = QString::number(number); text != box_->text())
        box_->setText(text);
}

} // namespace orq
