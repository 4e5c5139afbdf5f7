/*
 * A line edit that uses up a plain Escape while it holds text, and enables its clear button on
 * focus or drag before the base class handles the event.
 */
#include "app/searchField.h"

#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>

searchField::searchField(QWidget* parent) : QLineEdit(parent) {}

void searchField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !text().isEmpty()) {
        clear();
        // An accepted key goes no further, so the window does not see this Escape.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void searchField::focusInEvent(QFocusEvent* event)
{
    setClearButtonEnabled(true);
    QLineEdit::focusInEvent(event);
}

void searchField::dragEnterEvent(QDragEnterEvent* event)
{
    setClearButtonEnabled(true);
    QLineEdit::dragEnterEvent(event);
}
