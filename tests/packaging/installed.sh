#!/usr/bin/env bash
# Checks an installed suite: ROOT is / after `dpkg -i`, or the folder the package
# was unpacked into. Every program is started from ROOT/usr/bin on Qt's offscreen
# platform: zorbitctl works on a copy of the installed demo cabinet, each tool
# draws its first window there, and each tool started in the home folder asks
# for a front-end folder instead of working in it.
#
#   tests/packaging/installed.sh ROOT
set -euo pipefail
root=${1%/}
bin="$root/usr/bin"
share="$root/usr/share"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Nothing of the user who runs the test is read or changed.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
expect_file() {
    [ -s "$1" ] || fail "missing: ${1#"$root"}"
}

# The desktop's pieces.
tools=(ZorbitManager Scenewright Lampwright Treewright Slotwright)
for tool in "${tools[@]}"; do
    id="org.zorbitfe.$tool"
    [ -x "$bin/$tool" ] || fail "$tool is not an installed program"
    expect_file "$share/applications/$id.desktop"
    grep -qx "Exec=$tool" "$share/applications/$id.desktop" || fail "$id.desktop does not start $tool"
    grep -qx "StartupWMClass=$tool" "$share/applications/$id.desktop" || fail "$id.desktop: window class"
    expect_file "$share/icons/hicolor/scalable/apps/$id.svg"
    for size in 16 24 32 48 64 128 256; do
        expect_file "$share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
done
expect_file "$share/metainfo/org.zorbitfe.Zorbit.metainfo.xml"
expect_file "$root/usr/lib/udev/rules.d/60-zorbit-ledwiz.rules"
expect_file "$share/zorbit/lang/ZORBITMANAGER_ENGLISH.LANG"
expect_file "$share/zorbit/demo/config.zorbit"
# Each output is taken whole before it is searched: `grep -q` stops reading at the
# first match, and under pipefail the writer's broken pipe would fail the check.
manual=$(gzip -dc "$share/man/man1/zorbitctl.1.gz") || fail "the manual page of zorbitctl cannot be read"
grep -q '^\.TH ZORBITCTL 1' <<<"$manual" || fail "no manual page of zorbitctl"

expect_file "$share/bash-completion/completions/zorbitctl"
expect_file "$share/zsh/vendor-completions/_zorbitctl"
expect_file "$share/fish/vendor_completions.d/zorbitctl.fish"

# zorbitctl, from the installed path.
help=$("$bin/zorbitctl" --help) || fail "zorbitctl --help ends with an error"
grep -q '^Usage: zorbitctl' <<<"$help" || fail "zorbitctl --help"
cabinet="$work/cabinet"
cp -R "$share/zorbit/demo" "$cabinet"
chmod -R u+w "$cabinet"
modules=$(cd "$cabinet" && "$bin/zorbitctl" modules list) || fail "zorbitctl modules list ends with an error"
grep -q . <<<"$modules" || fail "zorbitctl modules list on the demo cabinet"

# start FOLDER TOOL EXPECTED: starts TOOL in FOLDER, which draws the window it
# shows first and ends; EXPECTED is that window's title.
start() {
    local folder=$1 tool=$2 expected=$3 png="$work/$2-$RANDOM.png" title status=0
    title=$(cd "$folder" && ZORBIT_GRAB_WINDOW="$png" timeout 60 "$bin/$tool" 2>"$work/stderr") || status=$?
    if [ $status -ne 0 ]; then
        fail "$tool in ${folder#"$work"/}: status $status: $(cat "$work/stderr")"
    elif [ "$title" != "$expected" ]; then
        fail "$tool in ${folder#"$work"/}: showed \"$title\", not \"$expected\""
    elif [ ! -s "$png" ]; then
        fail "$tool in ${folder#"$work"/}: nothing drawn"
    else
        echo "ok: $tool in ${folder#"$work"/}: \"$title\""
    fi
}

# In a front-end folder: the French-speaking tools ask for a language first (the
# demo keeps no choice), the others open their main window.
start "$cabinet" ZorbitManager "Select Language"
start "$cabinet" Scenewright "Zorbit Front End / Layout Editor v0.19.1"
start "$cabinet" Lampwright "ZorbitFE Hardware Manager"
start "$cabinet" Treewright "Select Language"
start "$cabinet" Slotwright "Select Language"

# Started from the menu, in the home folder: the question of the front-end folder.
start "$HOME" ZorbitManager "Dossier du front end"
start "$HOME" Scenewright "Front-end folder"
start "$HOME" Lampwright "Front-end folder"
start "$HOME" Treewright "Dossier du front end"
start "$HOME" Slotwright "Dossier du front end"
[ -z "$(ls -A "$HOME" | grep -v '^\.config$')" ] || fail "files written into the home folder: $(ls -A "$HOME")"

if [ $failures -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "The installed suite works."
