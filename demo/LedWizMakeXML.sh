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
# Written aside first, so that a failed run never leaves half a list behind.
if ! "$mame" -listxml > "$xml.part"; then
    rm -f -- "$xml.part"
    exit 1
fi
mv -f -- "$xml.part" "$xml" || exit 1
: > completed.ledwiz
