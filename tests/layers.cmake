# Which folder may include which: tables and formulas never reach into the window model, the Qt view or a
# window; the Qt view never reaches into the application or a window; and the common floor holds only
# numbers, their text and the input fault.
# Run as: cmake -DSRC=<src folder> -P layers.cmake
set(faults "")
# Every quoted include of the files under folder that names a folder outside allowed (a regex).
function(check_includes folder allowed)
  file(GLOB_RECURSE files "${SRC}/${folder}/*")
  foreach(f ${files})
    file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      if(NOT line MATCHES "\"(${allowed})/")
        string(APPEND faults "${f}: ${line}\n")
      endif()
    endforeach()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()
check_includes(engineering "common|engineering")
# The Qt view draws the window model and nothing else: the application around it uses the view,
# never the other way round.
check_includes(qt "common|forms|qt")
file(GLOB common_files RELATIVE "${SRC}/common" "${SRC}/common/*")
foreach(f ${common_files})
  if(NOT f MATCHES "^(number_text\\.(h|cpp)|fault\\.h)$")
    string(APPEND faults "${SRC}/common/${f}: belongs in a folder of its subject\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "Layering broken:\n${faults}")
endif()
