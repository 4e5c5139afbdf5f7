#pragma once

#include <QString>

// One thing the description linter found: where, how bad, and what.
struct lintFinding {
    enum class severity { error, warning };

    severity level = severity::error;
    int line = 0;     // 1-based line in the description; 0 when the finding has no place
    QString code;     // short stable tag, e.g. "duplicate-mangled-name", for scripts and tests
    QString message;  // plain words for the description's author
};
