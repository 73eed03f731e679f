# The program's own texts, read from where it keeps them, include/app.h,
# rather than copied here. Sourced, not run: it only defines.

# program_text NAME: the text of the constant NAME in include/app.h; fails
# when there is none.
program_text() {
	local text
	text=$(sed -n "s/^constexpr char $1\[\] = \"\([^\"]*\)\";.*/\1/p" include/app.h)
	[ -n "$text" ] || { echo "include/app.h: no text $1" >&2; return 1; }
	printf '%s\n' "$text"
}
