/*
 * Looks every 100 ms for an active modal widget, records a message box's text or another widget's
 * object name, and closes it.
 */
#include "messageGuard.h"

#include <QApplication>
#include <QMessageBox>

messageGuard::messageGuard()
{
    connect(&timer, &QTimer::timeout, this, &messageGuard::closeModal);
    timer.start(100);
}

void messageGuard::closeModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    shown.append(box ? box->text() : modal->objectName());
    modal->close();
}
