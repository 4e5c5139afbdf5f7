/*
 * Clears the field on a plain Escape and stops there; with a modifier held, QLineEdit gets the key
 * as usual.
 */
#include "app/searchField.h"

#include <QKeyEvent>

searchField::searchField(QWidget* parent) : QLineEdit(parent) {}

void searchField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !text().isEmpty()) {
        clear();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
