# Writes the page's service worker: the files of the page's folder PAGE
# that it keeps, and a version made from their bytes, so that any change
# to any of them is a new worker. cmake -DPAGE=... -DTEMPLATE=... -P worker.cmake
file(GLOB files RELATIVE ${PAGE} ${PAGE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(sums "")
foreach(file IN LISTS files)
  file(SHA256 ${PAGE}/${file} sum)
  string(APPEND sums "${file} ${sum}\n")
endforeach()
string(SHA256 version "${sums}")
string(SUBSTRING ${version} 0 16 PAGE_VERSION)
list(TRANSFORM files PREPEND "'")
list(TRANSFORM files APPEND "'")
list(JOIN files ", " PAGE_FILES)
configure_file(${TEMPLATE} ${PAGE}/sw.js @ONLY)
