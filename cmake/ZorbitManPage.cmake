# Writes the manual page of zorbitctl from its own help, so that the two never
# disagree. Run in script mode:
#   cmake -DZORBITCTL=<program> -DVERSION=<x.y.z> -DOUTPUT=<zorbitctl.1> -P ZorbitManPage.cmake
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
string(APPEND page ".SH SEE ALSO\nThe README of the suite (/usr/share/doc/zorbit/README.md) describes the five tools.\n")

file(WRITE "${OUTPUT}" "${page}")
