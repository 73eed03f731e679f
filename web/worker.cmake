# Writes the page's service worker: the files of the page's folder PAGE
# that it keeps, each with the SHA-256 of its bytes, which the worker checks
# before it takes a release, and a version made from them, so that any
# change to any of them is a new worker. cmake -DPAGE=... -DTEMPLATE=... -P worker.cmake
file(GLOB files RELATIVE ${PAGE} ${PAGE}/*)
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
