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

execute_process(COMMAND ${ZORBITCTL} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR help STREQUAL "")
    message(FATAL_ERROR "\"${ZORBITCTL} --help\" failed (${status})")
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
.SH EXAMPLES
Work in the cabinet's front\-end folder, where relative paths are taken from:
.PP
.nf
.RS 4
cd ~/ZorbitDemo
.RE
.fi
.PP
Show a configuration as ZorbitManager saves it, then save it so into another file:
.PP
.nf
.RS 4
zorbitctl config show mame.cfg
zorbitctl config rewrite mame.cfg /tmp/mame.cfg
.RE
.fi
.PP
List the plug'n play modules and whether each is enabled:
.PP
.nf
.RS 4
zorbitctl modules list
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
