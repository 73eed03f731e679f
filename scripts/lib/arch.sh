# The other machines, from their one table, linux/architectures.txt.
# Sourced, not run: it only defines.

ARCH_TABLE=linux/architectures.txt  # the other machines, read by CMake too

# The other machines' Debian names, or with "packaged" those that get a package.
arch_list() {
	awk -v only="${1:-}" '!/^#/ && NF && (only == "" || $6 == "yes") { print $1 }' "$ARCH_TABLE"
}

# The machines that get a Debian package: this one and the packaged others.
arch_packaged() {
	local native
	native=$(dpkg --print-architecture)
	echo "$native" $(arch_list packaged | grep -vx "$native")
}

# arch_setting ARCH NAME: the table's triplet, multiarch, processor, qemu or
# package for the architecture; fails for one not in it.
arch_setting() {
	awk -v a="$1" -v name="$2" '
		!/^#/ && $1 == a { n = split("arch triplet multiarch processor qemu package", f, " ")
			for (i = 1; i <= n; i++) if (f[i] == name) { print $i; found = 1 } }
		END { exit !found }' "$ARCH_TABLE"
}
