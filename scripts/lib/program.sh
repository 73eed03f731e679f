# The program's own texts and limits, read from where it keeps them
# (include/app.h, include/view.h) by the one reader that the build uses too,
# cmake/facts.cmake, rather than copied here. Sourced, not run: it only
# defines.

# program_text NAME: the program's fact NAME (TITLE, HELP_REDRAW, REFUSAL,
# RLO, ...); fails when there is none.
program_text() {
	cmake -DLORENZ_FACT="$1" -P cmake/facts.cmake
}
