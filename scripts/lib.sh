# Shared by scripts/run and scripts/test: installs the Debian packages the suite
# needs when one of them is missing.

ZORBIT_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6network6
    libhidapi-dev libgl-dev fonts-dejavu-core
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
