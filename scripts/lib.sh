# Shared by scripts/run, scripts/test and scripts/package: installs the Debian
# packages the suite needs when one of them is missing.

# What building the programs needs (the release build of scripts/run).
ZORBIT_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6network6
    libhidapi-dev libgl-dev fonts-dejavu-core
)

# What the sanitizer build of the tests needs beyond that: clang and its sanitizer
# runtimes, and the compiler cache that the repeated builds of CI reuse.
ZORBIT_TEST_PACKAGES=(
    clang-14 libclang-rt-14-dev clang-format-14 ccache
)

# What scripts/package needs beyond the build: CPack's dpkg-shlibdeps, the checkers,
# gzip for the manual page, and the compiler cache.
ZORBIT_PACKAGING_PACKAGES=(
    dpkg-dev file gzip lintian desktop-file-utils appstream ccache
)

# use_compiler_cache: lets builds of other clones of the suite (CI builds each
# submission in a fresh clone) take their objects from the compiler cache. Paths
# below the clone are hashed relative to it, and the build folder is left out of
# the hash; a setting of the caller's own wins.
use_compiler_cache() {
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
    export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
}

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
    shift
    if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++-14$' "$build/CMakeCache.txt"; then
        rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
    fi
    CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DZORBIT_SANITIZE=ON -DZORBIT_WERROR=ON -DZORBIT_FUZZ=ON "$@"
}
