# Installs the build into a scratch prefix and checks that the desktop entry and
# the MIME type of documents arrive where desktops look for them, and the user
# guide where the program looks for it.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file bin/fundlark share/applications/fundlark.desktop share/mime/packages/fundlark.xml
             "share/fundlark/Help/Fundlark Help.html")
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
