# The program's outward facts, read from where the program keeps them
# (include/app.h, include/view.h), for what is not C++: the manual page,
# the page, the tests of the prose. The page's build step (a script)
# includes it too.

# lorenz_facts(): sets in the caller LORENZ_TITLE, LORENZ_HELP_ROTATE,
# LORENZ_HELP_REDRAW, LORENZ_PROMPT, LORENZ_REFUSAL, LORENZ_RLO, LORENZ_RHI,
# LORENZ_TOKLEN, LORENZ_THMAX, LORENZ_PHMAX, LORENZ_ITH0 and LORENZ_IPH0; a
# constant that is not found stops the configuration.
function(lorenz_facts)
  set(include ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../include)
  file(READ ${include}/app.h app)
  file(READ ${include}/view.h view)
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${include}/app.h ${include}/view.h)
  endif()
  foreach(fact "TITLE|app|text" "HELP_ROTATE|app|text" "HELP_REDRAW|app|text"
      "PROMPT|app|text" "REFUSAL|app|text" "RLO|app|double" "RHI|app|double" "TOKLEN|app|int"
      "THMAX|app|int" "PHMAX|app|int" "ITH0|view|int" "IPH0|view|int")
    string(REPLACE "|" ";" fact "${fact}")
    list(GET fact 0 name)
    list(GET fact 1 header)
    list(GET fact 2 kind)
    if(kind STREQUAL text)
      set(pattern "constexpr char ${name}\\[\\] = \"([^\"\\\\]*)\";")
    elseif(kind STREQUAL double)
      set(pattern "constexpr double ${name} = ([0-9]+\\.[0-9]+);")
    else()
      set(pattern "constexpr int ${name} = (-?[0-9]+);")
    endif()
    if(NOT "${${header}}" MATCHES "${pattern}")
      message(FATAL_ERROR "include/${header}.h: no ${name} of the form ${pattern}")
    endif()
    set(LORENZ_${name} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  endforeach()
endfunction()

# For the scripts, the one reader of the same facts:
# cmake -DLORENZ_FACT=NAME -P cmake/facts.cmake prints LORENZ_NAME.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED LORENZ_FACT)
  lorenz_facts()
  if(NOT DEFINED LORENZ_${LORENZ_FACT})
    message(FATAL_ERROR "no fact ${LORENZ_FACT}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${LORENZ_${LORENZ_FACT}}")
endif()
