# Debian packages the build, the panel and the tests need; sourced by the entry scripts.
basePackages=(cmake make g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools libsqlite3-dev libfontconfig-dev sqlite3 scdoc)
# The benchmark's own: an X server for the panel's paint, X Damage to watch it, pugixml for its limits.
benchPackages=(xvfb pkg-config libxcb-damage0-dev libpugixml-dev)
testPackages=(xvfb xauth g++-mingw-w64-x86-64 wine64 clang libclang-rt-14-dev desktop-file-utils libxml2-utils dpkg-dev file)

# Installs the packages that are not there yet (as root; otherwise only says what is missing).
installPackages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "missing Debian packages (install them as root): ${missing[*]}" >&2
        return 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Configures and builds the project into build/.
buildProject() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j"$(nproc)"
}
