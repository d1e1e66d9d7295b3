# Fails when a file of one game subsystem includes a header of a subsystem written above it in
# docs/ARCHITECTURE.md ("Game subsystems, lowest first: ..."), so no include loop between
# subsystems can come back. Run with -DSOURCE_DIR=<top of the tree>.
file(STRINGS "${SOURCE_DIR}/docs/ARCHITECTURE.md" order_line REGEX "^Game subsystems, lowest first: ")
if(NOT order_line)
  message(FATAL_ERROR "docs/ARCHITECTURE.md has no line \"Game subsystems, lowest first: ...\"")
endif()
string(REGEX REPLACE "^Game subsystems, lowest first: " "" order_line "${order_line}")
string(REGEX REPLACE "[ .]" "" order_line "${order_line}")
string(REPLACE "," ";" order "${order_line}")

# Includes that still run upward, each to be removed (see docs/ARCHITECTURE.md).
set(known_upward
    "game/economy/StoreUIController.cpp>game/level/LevelServices.h"
    "game/economy/StoreUIController.cpp>game/level/LoadingGamePlay.h"
    "game/economy/WeaponsUIController.cpp>game/level/LevelServices.h"
    "game/economy/ZrCharacterSelectionUI.cpp>game/level/LevelServices.h"
    "game/economy/ZrCharacterSelectionUI.cpp>game/level/LoadingGamePlay.h")

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/game/*.h" "${SOURCE_DIR}/game/*.cpp")
set(faults "")
foreach(src IN LISTS sources)
  string(REGEX MATCH "^game/([a-z]+)/" _ "${src}")
  set(from "${CMAKE_MATCH_1}")
  list(FIND order "${from}" from_rank)
  if(from_rank EQUAL -1)
    string(APPEND faults "\n  ${src}: subsystem '${from}' is not in the written order")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${src}" includes REGEX "^#include \"game/[a-z]+/")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "\"(game/([a-z]+)/[^\"]+)\"" _ "${line}")
    set(header "${CMAKE_MATCH_1}")
    list(FIND order "${CMAKE_MATCH_2}" to_rank)
    if(to_rank GREATER from_rank OR to_rank EQUAL -1)
      list(FIND known_upward "${src}>${header}" known)
      if(known EQUAL -1)
        string(APPEND faults "\n  ${src} includes ${header}")
      endif()
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "includes against the order of game subsystems (${order_line}):${faults}")
endif()
