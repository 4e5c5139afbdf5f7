# Sourced by the Windows checks: the mingw compiler, and the machine sources that build without Qt.
compiler=x86_64-w64-mingw32-g++
# Qt's Windows build compiles with these; the backends must build the same way.
windowsDefines=(-DUNICODE -D_UNICODE)

# Prints the machine sources that build without Qt, as machine/qtFreeSources.txt names them; the
# build takes the same list.
qtFreeMachineSources() {
    local file
    while IFS= read -r file; do
        [ -n "$file" ] && echo "$1/$file"
    done <"$1/machine/qtFreeSources.txt"
}
