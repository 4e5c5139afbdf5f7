/*
 * While a modal message box blocks its caller, the box's own event loop still fires the 5 ms
 * timer, whose slot records the text and answers Ok.
 */
#include "modalCloser.h"

#include <QApplication>
#include <QMessageBox>

modalCloser::modalCloser() : previous(setUserDialog(&boxes))
{
    connect(&timer, &QTimer::timeout, this, &modalCloser::closeActiveBox);
    timer.start(5);
}

modalCloser::~modalCloser() { setUserDialog(previous); }

void modalCloser::closeActiveBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    shownTexts.append(box->text());
    box->done(QMessageBox::Ok);
}
