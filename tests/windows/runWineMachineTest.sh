#!/usr/bin/env bash
# Builds the Windows machine backends, the shared machine logic and wineMachineTest.cpp with mingw,
# then runs the program under Wine in a temporary prefix. Usage: SOURCE_DIR OUTPUT_DIR.
# Exits 77 (skipped) when mingw or Wine is not installed.
set -euo pipefail
sourceDir=$1
outputDir=$2
. "${BASH_SOURCE[0]%/*}/mingwSources.sh"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
for tool in "$compiler" "$wine" "$wineserver"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

mapfile -t sources < <(qtFreeMachineSources "$sourceDir")
echo "building with: ${sources[*]#"$sourceDir"/}"
mkdir -p "$outputDir"
program=$outputDir/wineMachineTest.exe
# Static runtime libraries, so that Wine finds every DLL the program needs.
"$compiler" -std=c++17 -O1 -Wall -Wextra -static "${windowsDefines[@]}" -I"$sourceDir" \
    "${sources[@]}" "$sourceDir/tests/windows/wineMachineTest.cpp" -ladvapi32 -luser32 -o "$program"

prefix=$(mktemp -d)
stopWine() {
    WINEPREFIX=$prefix timeout 30 "$wineserver" -k 2>/dev/null || true
    rm -rf "$prefix"
}
trap stopWine EXIT
export WINEPREFIX=$prefix WINEDEBUG=-all
# No offer to download Mono or Gecko into the new prefix: nothing may wait for an answer.
export WINEDLLOVERRIDES="mscoree,mshtml="

# The first start of a prefix sets it up and takes a while; the whole run is bounded all the same.
status=0
timeout --kill-after=10 300 "$wine" "$program" >"$outputDir/wineMachineTest.log" 2>"$outputDir/wine.err" || status=$?
cat "$outputDir/wineMachineTest.log"
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "FAIL: the Wine run did not finish within 300 seconds"
    cat "$outputDir/wine.err"
    exit 1
fi
if [ "$status" -ne 0 ] || ! grep -Eq '^[0-9]+ passed, 0 failed$' "$outputDir/wineMachineTest.log"; then
    echo "FAIL: the Wine run ended with status $status"
    cat "$outputDir/wine.err"
    exit 1
fi
