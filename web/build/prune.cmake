# Removes from the page's folder PAGE every file and folder that the list
# LIST (one name a line) does not name: whatever an earlier build left there
# would otherwise be served, kept offline and zipped as part of the page.
# cmake -DPAGE=... -DLIST=... -P prune.cmake
file(STRINGS ${LIST} listed)
file(GLOB strays RELATIVE ${PAGE} LIST_DIRECTORIES true ${PAGE}/*)
list(REMOVE_ITEM strays ${listed})
foreach(name IN LISTS strays)
  message(STATUS "Removing ${name}, which is not one of the page's files, from ${PAGE}")
  file(REMOVE_RECURSE ${PAGE}/${name})
endforeach()
