#!/usr/bin/env bash
# Builds the Debian package from the build folder $1 and checks it: its file list is exactly what
# an installation holds (the programs named after $1, samples, desktop entry, icon, manual pages,
# docs), its dependencies name the libraries the programs use, and installed into an empty root
# with dpkg it puts every file in place.
set -euo pipefail
buildFolder=$1
shift
programs=("$@")
sourceFolder=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$buildFolder/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack did not build the package"; }
packages=("$work"/out/*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "expected one .deb, found: ${packages[*]}"
package=${packages[0]}

# Every file the package should hold, and nothing else.
expected=()
for program in "${programs[@]}"; do
    expected+=("usr/bin/$program" "usr/share/man/man1/$program.1.gz")
    [ "$program" = drvTunerCli ] && expected+=(usr/share/bash-completion/completions/drvTunerCli)
done
expected+=(usr/share/drvTuner/glDescription.xml usr/share/drvTuner/glesDescription.xml
           usr/share/applications/drvTuner.desktop usr/share/icons/hicolor/scalable/apps/drvTuner.svg
           usr/share/doc/drvTuner/README.md)
while IFS= read -r document; do
    expected+=("usr/share/doc/drvTuner/$document")
done < <(cd "$sourceFolder" && find docs -type f)
for document in docs/description-format.md docs/description.xsd docs/examples/bits-numbered.xml; do
    [[ " ${expected[*]} " == *" usr/share/doc/drvTuner/$document "* ]] || fail "docs/ lacks $document"
done
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$' | sed 's|^\./||' | sort >"$work/actual"
diff -u "$work/expected" "$work/actual" >&2 || fail "the package's file list differs from an installation's (- missing, + extra)"

depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libsqlite3-0 libc6; do
    [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

# Installed with dpkg into an empty root: its own database, no maintainer scripts to run.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg --root="$root" --force-depends --force-script-chrootless -i "$package" >"$work/dpkg.log" 2>&1 \
    || { cat "$work/dpkg.log" >&2; fail "dpkg could not install the package"; }
dpkg --root="$root" -s drvtuner | grep -q '^Status: install ok installed' || fail "dpkg does not list drvtuner as installed"
for file in "${expected[@]}"; do
    [ -s "$root/$file" ] || fail "installed root lacks $file"
done
version=$(dpkg-deb -f "$package" Version)
for program in "${programs[@]}"; do
    [ -x "$root/usr/bin/$program" ] || fail "$program is not executable"
    zcat "$root/usr/share/man/man1/$program.1.gz" | grep -q "^\.TH \"$program\" \"1\" .*\"drvTuner $version\"" \
        || fail "the manual page of $program has no title line with the version $version"
done
completion="$root/usr/share/bash-completion/completions/drvTunerCli"
if [ -f "$completion" ]; then
    # Sourced, it completes a command and an option's values.
    # shellcheck disable=SC1090
    words=$(bash -c 'source "$1"; COMP_WORDS=(drvTunerCli li); COMP_CWORD=1; _drvTunerCli; echo "${COMPREPLY[*]}";
                     COMP_WORDS=(drvTunerCli list --format t); COMP_CWORD=3; _drvTunerCli; echo "${COMPREPLY[*]}"' _ "$completion")
    [ "$words" = $'list\ntsv table' ] || fail "the bash completion completes \"li\" and \"--format t\" as: $words"
fi
desktop-file-validate "$root/usr/share/applications/drvTuner.desktop" || fail "the installed desktop entry is not valid"
xmllint --noout "$root/usr/share/icons/hicolor/scalable/apps/drvTuner.svg" || fail "the icon is not well-formed"
cmp -s "$root/usr/share/drvTuner/glDescription.xml" "$sourceFolder/samples/glDescription.xml" \
    || fail "the installed OpenGL sample differs from samples/"
echo "package $(basename "$package"): ${#expected[@]} files in place"
