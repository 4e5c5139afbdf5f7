#pragma once

#include "benchSetting.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct benchPaths;

// The settings of one measured size and the files made from them: 100 settings per page (or as
// many as asked) in groups of 10 (fewer when a page holds fewer); 40 % check boxes, 20 % combo boxes with 4 entries, 20 % spin boxes, 10 % line edits and
// 10 % bit fields of 8 bits; half of them in the registry; a registry value for a quarter of them
// and an element of the previous configuration file for another quarter.
class workload {
public:
    // The mixed settings above; every setting a bit field of 32 bits; or the mixed settings each with
    // a tool tip of 4,800 characters.
    enum class shape { mixed, bitFields32, longToolTips };
    static constexpr int longToolTipLength = 4800;

    static constexpr int defaultSettingsPerPage = 100;
    static constexpr int settingsPerGroup = 10;
    static inline const QString adapterKey =
        QStringLiteral("System\\CurrentControlSet\\Control\\Video\\{4D36E968-E325-11CE-BFC1-08002BE10318}\\0000");

    explicit workload(int settingCount, int settingsPerPage = defaultSettingsPerPage, shape kind = shape::mixed);

    const std::vector<benchSetting>& settings() const { return list; }
    int pageCount() const;

    // The description, the previous configuration file, the machine store and the floor's copy of
    // its registry; false, with the reason on stderr, when one cannot be written.
    bool writeFiles(const benchPaths& paths) const;

private:
    QByteArray descriptionXml() const;
    QByteArray configXml() const;
    bool writeStore(const QString& storeRoot) const;

    std::vector<benchSetting> list;
    int settingsPerPage;
    // Groups never cross a page.
    int settingsPerPageGroup;
};
