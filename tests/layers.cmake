# Which folder may include which: tables and formulas never reach into the window model, the Qt view or a
# window; the Qt view never reaches into the application or a window; and the common floor holds only
# numbers, their text and the input fault.
# Run as: cmake -DSRC=<src folder> -P layers.cmake
file(GLOB_RECURSE engineering_files "${SRC}/engineering/*")
set(faults "")
foreach(f ${engineering_files})
  file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    if(NOT line MATCHES "\"(common|engineering)/")
      string(APPEND faults "${f}: ${line}\n")
    endif()
  endforeach()
endforeach()
# The Qt view draws the window model and nothing else: the application around it uses the view,
# never the other way round.
file(GLOB_RECURSE qt_files "${SRC}/qt/*")
foreach(f ${qt_files})
  file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    if(NOT line MATCHES "\"(common|forms|qt)/")
      string(APPEND faults "${f}: ${line}\n")
    endif()
  endforeach()
endforeach()
file(GLOB common_files RELATIVE "${SRC}/common" "${SRC}/common/*")
foreach(f ${common_files})
  if(NOT f MATCHES "^(number_text\\.(h|cpp)|fault\\.h)$")
    string(APPEND faults "${SRC}/common/${f}: belongs in a folder of its subject\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "Layering broken:\n${faults}")
endif()
