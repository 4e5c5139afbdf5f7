#pragma once

#include <QList>
#include <QString>

class QTextStream;
struct descriptionData;

// The settings of the page --page names (its name without "&", without regard to case), or of
// every page when `page` is empty. False, with the pages listed on `err`, when no page has that name.
bool settingsOfPage(const descriptionData& description, const QString& page, QList<int>& settings, QTextStream& err);
