#include "app/messageBox.h"

#include <QMessageBox>
#include <QPushButton>

void showMessageBox(const QString& text)
{
    QMessageBox box;
    box.setText(text);
    box.exec();
}

bool askOverwriteBox(const QString& text)
{
    QMessageBox box;
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Overwrite"));
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}
