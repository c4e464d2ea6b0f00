# Shared by scripts/run and scripts/test: installs the Debian packages the suite
# needs when one of them is missing.

ZORBIT_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6network6
    libhidapi-dev libgl-dev fonts-dejavu-core
    clang-14 libclang-rt-14-dev
)

# What scripts/package needs beyond the build: CPack's dpkg-shlibdeps, the checkers,
# and gzip for the manual page.
ZORBIT_PACKAGING_PACKAGES=(
    dpkg-dev file gzip lintian desktop-file-utils appstream
)

# ensure_packages [more packages...]: the build's packages and the ones named.
ensure_packages() {
    local missing=()
    local package
    for package in "${ZORBIT_PACKAGES[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
            exit 1
        fi
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The sanitizer build of scripts/test and scripts/fuzz: clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets over the same model libraries.
# A folder configured earlier with another compiler is configured afresh.
configure_sanitizer_build() {
    local build=$1
    if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++-14$' "$build/CMakeCache.txt"; then
        rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
    fi
    CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DZORBIT_SANITIZE=ON -DZORBIT_WERROR=ON -DZORBIT_FUZZ=ON
}
