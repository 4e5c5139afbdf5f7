#!/usr/bin/env bash
# Parses every source that only Windows builds with mingw against this machine's Qt 6 headers, so
# that the Windows build cannot rot unseen. Usage: SOURCE_DIR QT_HEADERS_DIR.
# Exits 77 (skipped) when mingw is not installed.
set -euo pipefail
sourceDir=$1
qtHeaders=$2
. "${BASH_SOURCE[0]%/*}/mingwSources.sh"
command -v "$compiler" >/dev/null || { echo "skipped: $compiler is not installed"; exit 77; }

# The Linux headers serve: Qt's public headers pick the platform from the compiler's own macros.
qtIncludes=(-isystem "$qtHeaders")
for module in QtCore QtGui QtWidgets QtXml; do
    qtIncludes+=(-isystem "$qtHeaders/$module")
done

failed=0
for file in "$sourceDir"/machine/windows/*.cpp; do
    if "$compiler" -std=c++17 -fsyntax-only -Wall -Wextra "${windowsDefines[@]}" -I"$sourceDir" \
        "${qtIncludes[@]}" "$file"; then
        echo "PASS ${file#"$sourceDir"/}"
    else
        echo "FAIL ${file#"$sourceDir"/}"
        failed=1
    fi
done
exit "$failed"
