# Compile settings shared by every target of ours.
add_library(fundlark_compile_options INTERFACE)
target_compile_options(fundlark_compile_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
target_compile_definitions(fundlark_compile_options INTERFACE
  QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_FOREACH QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
if(FUNDLARK_WERROR)
  target_compile_options(fundlark_compile_options INTERFACE -Werror)
endif()
if(FUNDLARK_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_compile_options(fundlark_compile_options INTERFACE ${_san})
  target_link_options(fundlark_compile_options INTERFACE ${_san})
endif()

# fundlark_add_existing_subdirectories(a b c) adds each listed folder that exists, so
# subsystems can be built side by side without touching this list's callers.
macro(fundlark_add_existing_subdirectories)
  foreach(_dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_dir}/CMakeLists.txt)
      add_subdirectory(${_dir})
    endif()
  endforeach()
endmacro()

set(FUNDLARK_SUBSYSTEMS
  platform app texts prefs document docwindow register controls groups entryeditor
  autoitems yearsummary importexport undo find graphs/drawing graphs/reports
  graphs/customise about)
