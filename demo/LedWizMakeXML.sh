#!/bin/sh
# Lampwright runs this to have MAME write its XML game list, then looks for
# completed.ledwiz in the current folder to know that the list is ready.
# Usage: LedWizMakeXML.sh MAME [XML]
# XML defaults to ZorbitMame.Xml beside the MAME executable.
mame="$1"
if [ -z "$mame" ]; then
    echo "usage: $0 MAME [XML]" >&2
    exit 1
fi
xml="${2:-$(dirname -- "$mame")/ZorbitMame.Xml}"
# Written aside first, so that a failed run never leaves half a list behind. The
# file aside is a new file of a name of its own (two runs never share it, and a
# link of that name is never written through); it then replaces the list, or a
# link in its place, by its name.
part=$(mktemp -- "$xml.part.XXXXXX") || exit 1
trap 'rm -f -- "$part"' HUP INT TERM
# mktemp makes the file for its owner alone; the list gets the usual rights.
chmod "$(printf '%o' $((0666 & ~0$(umask))))" "$part"
if ! "$mame" -listxml > "$part"; then
    rm -f -- "$part"
    exit 1
fi
mv -fT -- "$part" "$xml" || { rm -f -- "$part"; exit 1; }
marker=$(mktemp -- completed.ledwiz.XXXXXX) || exit 1
mv -fT -- "$marker" completed.ledwiz
