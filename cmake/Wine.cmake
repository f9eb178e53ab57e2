# Wine's loader of 64-bit Windows programs, which runs the cross build's
# programs on Linux: Debian's wine64 keeps it beside Wine's own files, out of
# the search path; elsewhere `wine` on the search path runs them.
find_program(OSTRELLE_WINE NAMES wine64 wine PATHS /usr/lib/wine
             DOC "Wine's loader of 64-bit Windows programs")
