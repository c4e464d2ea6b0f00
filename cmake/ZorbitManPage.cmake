# Writes the manual page of zorbitctl from its own help, so that the two never
# disagree. Run in script mode:
#   cmake -DZORBITCTL=<program> -DVERSION=<x.y.z> -DDOCDIR=<folder> -DOUTPUT=<zorbitctl.1>
#         -P ZorbitManPage.cmake
# DOCDIR is where the package puts the README (/usr/share/doc/<package>).
#
# The help's shape: a "Usage:" line, a description, the command table, then one
# block per command. Lines starting with "zorbitctl" or "Usage:" name a command
# (bold), lines indented by four spaces describe the line above, lines indented
# by two are rows of a table (kept as they stand), the rest is prose.

execute_process(COMMAND ${ZORBITCTL} help --all OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR help STREQUAL "")
    message(FATAL_ERROR "\"${ZORBITCTL} help --all\" failed (${status})")
endif()

function(roff_escape text out)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE ";" "\\;" help "${help}")
string(REPLACE "\n" ";" lines "${help}")

set(page ".TH ZORBITCTL 1 \"\" \"zorbitctl ${VERSION}\" \"Zorbit tool suite\"\n")
string(APPEND page ".SH NAME\nzorbitctl \\- batch work on the files of a Zorbit arcade cabinet\n")
string(APPEND page ".SH SYNOPSIS\n.B zorbitctl\n.I command\n.RI [ arguments ]\n")
string(APPEND page ".SH DESCRIPTION\n")

set(mode fill) # fill, table (no-fill rows) or indent (a command's description)
set(first TRUE)
foreach(line IN LISTS lines)
    string(REPLACE "\\;" ";" line "${line}")
    # The synopsis above stands for the help's first line.
    if(first)
        set(first FALSE)
        if(line MATCHES "^Usage: zorbitctl <command>")
            continue()
        endif()
    endif()
    set(next fill)
    if(line MATCHES "^ +zorbitctl ")
        # Further forms of a usage line.
        set(next fill)
    elseif(line MATCHES "^  " AND mode STREQUAL "table")
        # A row's text running on.
        set(next table)
    elseif(line MATCHES "^    ")
        set(next indent)
    elseif(line MATCHES "^  ")
        set(next table)
    endif()
    if(NOT next STREQUAL mode)
        if(mode STREQUAL "table")
            string(APPEND page ".fi\n")
        elseif(mode STREQUAL "indent")
            string(APPEND page ".RE\n")
        endif()
        if(next STREQUAL "table")
            string(APPEND page ".PP\n.nf\n")
        elseif(next STREQUAL "indent")
            string(APPEND page ".RS 4\n")
        endif()
        set(mode ${next})
    endif()
    string(STRIP "${line}" stripped)
    roff_escape("${stripped}" text)
    if(stripped STREQUAL "")
        if(mode STREQUAL "fill" AND NOT page MATCHES "\\.PP\n$")
            string(APPEND page ".PP\n")
        endif()
    elseif(mode STREQUAL "table")
        # Rows keep their columns: the row's own indent goes, the rest stays.
        string(REGEX REPLACE "^  " "" row "${line}")
        roff_escape("${row}" text)
        string(APPEND page "${text}\n")
    elseif(mode STREQUAL "fill" AND stripped MATCHES "^(zorbitctl |Usage: )")
        if(NOT page MATCHES "(\\.PP|\\.br)\n$")
            string(APPEND page ".PP\n")
        endif()
        string(APPEND page ".B ${text}\n.br\n")
    else()
        string(APPEND page "${text}\n")
    endif()
endforeach()
if(mode STREQUAL "table")
    string(APPEND page ".fi\n")
elseif(mode STREQUAL "indent")
    string(APPEND page ".RE\n")
endif()
string(APPEND page [=[
.SH EXIT STATUS
.TP
.B 0
The command did its work.
.TP
.B 1
Usage error: an unknown command or option, a missing argument. Nothing is read or written.
.TP
.B 2
The work could not be done: a file that cannot be read or written, a value that is
not valid, a full disk. The message on standard error says why, and nothing is written:
every file the command would have changed stays as it was.
.SH JSON
The reporting and listing commands take
.BR \-\-json :
they then print one JSON object for the run on standard output, in UTF\-8, with
its keys sorted, instead of their text. Warnings and notes still go to standard
error. The objects:
.PP
.nf
.RS 4
config show        {"settings": [{"key", "value", "line"}...]}
layout check       {"generation", "lines", "warning", "loads", "error",
                    "objects": [{"name", "kind", "visible", "layer",
                    "rect": {"left", "top", "width", "height"},
                    "pictures": {"image", "selection", "imageMask",
                    "selectionMask"}}...]}
modules list       {"modules": [{"name", "enabled"}...]}
led boards         {"boards": [{"unit", "productId", "path", "ready",
                    "problem"}...]}
led gamelist       {"games": [...]}
metadata list      {"titles": [{"code", "title"}...]}
multiconf show     {"name", "baseConfiguration", "categoriesFrom",
                    "tree": [{"text", "children"}...], "selected",
                    "configurations": [{"name", "layout", "romFolder",
                    "displayedName"}...]}
config rewrite, global rewrite, multiconf generate, gpwiz generate
                   {"written": [...]}, the paths of the files written,
                   relative to the front\-end folder when they lie in it
.RE
.fi
.SH EXAMPLES
Work in the cabinet's front\-end folder, where relative paths are taken from:
.PP
.nf
.RS 4
cd ~/ZorbitDemo
.RE
.fi
.PP
A cabinet set\-up script: normalise the configurations, take the maze games into
the game list, give a game its title, switch a module on and check the layout:
.PP
.nf
.RS 4
#!/bin/sh
set \-e
cd ~/ZorbitDemo
for cfg in *.cfg; do
    zorbitctl config rewrite "$cfg" "$cfg" >/dev/null
done
zorbitctl gamelist add\-category mame.cfg Genre.ini Maze \-\-owned\-only
zorbitctl metadata set METADATA pacman "Pac\-Man"
zorbitctl modules enable "Arcade Classics"
zorbitctl layout check \-\-json TEMPLATE/Arcade/layout.cfg | jq \-e .loads
.RE
.fi
.PP
A MAME update: read the new list straight from MAME, without saving its
270 MB first, into the LED files of new games, the GP49\-Wiz modes and the game
list of the LED tools:
.PP
.nf
.RS 4
mame \-listxml | zorbitctl led autogen \-\-xml \- \-\-folder LEDWIZ \-\-new\-only
mame \-listxml | zorbitctl gpwiz generate \-\-xml \-
mame \-listxml | zorbitctl led gamelist \-\-xml \- > games.txt
.RE
.fi
.PP
Compare two layouts line by line, and look at a layout without the editor:
.PP
.nf
.RS 4
diff <(zorbitctl layout decode old/layout.cfg) <(zorbitctl layout decode layout.cfg)
zorbitctl layout render layout.cfg \-\-out \- | display
.RE
.fi
.PP
Show the version of the suite:
.PP
.nf
.RS 4
zorbitctl \-\-version
.RE
.fi
]=])
roff_escape("${DOCDIR}" docdir)
string(APPEND page ".SH SEE ALSO\n.BR ZorbitManager (1),\n.BR Scenewright (1),\n.BR Lampwright (1),\n"
       ".BR Treewright (1),\n.BR Slotwright (1).\n"
       "The README of the suite (${docdir}/README.md) describes the five tools.\n")

file(WRITE "${OUTPUT}" "${page}")
