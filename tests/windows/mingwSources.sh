# Sourced by the Windows checks: the mingw compiler, and the machine sources that build without Qt.
compiler=x86_64-w64-mingw32-g++
# Qt's Windows build compiles with these; the backends must build the same way.
windowsDefines=(-DUNICODE -D_UNICODE)

# Prints the sources of machine/ and machine/windows/ whose includes all resolve without Qt's headers.
qtFreeMachineSources() {
    local file
    for file in "$1"/machine/*.cpp "$1"/machine/windows/*.cpp; do
        if "$compiler" -std=c++17 -E -o /dev/null "${windowsDefines[@]}" -I"$1" "$file" 2>/dev/null; then
            echo "$file"
        fi
    done
}
