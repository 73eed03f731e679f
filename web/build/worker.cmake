# Writes the page's service worker: the files of the page's list LIST (one
# name a line) that it keeps, each with the SHA-256 of its bytes in the
# folder PAGE, which the worker checks before it takes a release, and a
# version made from them, so that any change to any of them is a new worker.
# cmake -DPAGE=... -DLIST=... -DTEMPLATE=... -P worker.cmake
file(STRINGS ${LIST} files)
list(REMOVE_ITEM files sw.js)
# The install dialog's screenshots are the browser's to fetch, never the
# page's: no reason to keep 1.5 MB of them offline.
list(FILTER files EXCLUDE REGEX "^screenshot-")
list(SORT files)
set(sums "")
set(entries "")
foreach(file IN LISTS files)
  file(SHA256 ${PAGE}/${file} sum)
  string(APPEND sums "${file} ${sum}\n")
  list(APPEND entries "  '${file}': '${sum}',")
endforeach()
string(SHA256 version "${sums}")
string(SUBSTRING ${version} 0 16 PAGE_VERSION)
list(JOIN entries "\n" PAGE_FILES)
configure_file(${TEMPLATE} ${PAGE}/sw.js @ONLY)
