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
  # Line tables are all a sanitizer report needs for file:line in its stack
  # traces; full debug information costs compile and link time.
  target_compile_options(fundlark_compile_options INTERFACE -g1)
endif()
# lld links the many test programs in less than half the time ld.bfd takes.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld FUNDLARK_HAVE_LLD)
if(FUNDLARK_HAVE_LLD)
  target_link_options(fundlark_compile_options INTERFACE -fuse-ld=lld)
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
  base platform app texts prefs document docwindow register controls groups entryeditor
  autoitems yearsummary importexport undo search find graphs/drawing graphs/reports
  graphs/customise about consistency)

# Headers every library and test program precompiles, by what each may see.
# The core's list never names a widget header: its guard include folder would
# stop the header build.
set(FUNDLARK_PCH_CORE_HEADERS
  <algorithm> <array> <functional> <memory> <optional> <stdexcept> <utility> <vector>
  <QByteArray> <QHash> <QList> <QLocale> <QDate> <QObject> <QString> <QStringList>
  <QVariant> <QColor> <QFont> <QImage> <QPainter> <QSqlDatabase> <QSqlQuery>)
set(FUNDLARK_PCH_UI_HEADERS ${FUNDLARK_PCH_CORE_HEADERS}
  <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QFormLayout>
  <QLabel> <QLineEdit> <QMenu> <QPushButton> <QTabWidget> <QWidget>)

# ccache caches a compile that uses a precompiled header only with this
# sloppiness (its manual, "Precompiled headers"); CMake passes the header with
# -include, which ccache needs for GCC as well.
if(FUNDLARK_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
