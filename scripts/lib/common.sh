# What the commands share, sourced by each from the project's root. Every
# file here only defines: nothing runs, starts or installs when sourced.
for lib in packages program build xvfb window wine web; do
	. "scripts/lib/$lib.sh"
done
