#!/usr/bin/env bash
# Compiles app/drvTuner.rc with mingw's windres, as the Windows build links it, and reads the object
# back: it must hold the manifest (type 24, id 1) that asks for elevation without UI access.
# Usage: SOURCE_DIR OUTPUT_DIR. Exits 77 (skipped) when windres is not installed.
set -euo pipefail
sourceDir=$1
outputDir=$2
windres=x86_64-w64-mingw32-windres
command -v "$windres" >/dev/null || { echo "skipped: $windres is not installed"; exit 77; }

mkdir -p "$outputDir"
object=$outputDir/drvTunerResource.o
"$windres" "$sourceDir/app/drvTuner.rc" -O coff -o "$object"
"$windres" -J coff -i "$object" -O rc >"$outputDir/drvTunerResource.rc"

# windres writes the resource back as rc text, its quotes doubled.
failed=0
expect() {
    if grep -Eq "$2" "$outputDir/drvTunerResource.rc"; then echo "PASS $1"; else echo "FAIL $1"; failed=1; fi
}
expect "the manifest is resource 1 of type 24" '^1 24 '
expect "it requires the administrator" 'requestedExecutionLevel level=""requireAdministrator""'
expect "it asks for no UI access" 'uiAccess=""false""'
[ "$failed" -eq 0 ] || cat "$outputDir/drvTunerResource.rc"
exit "$failed"
