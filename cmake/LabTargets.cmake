# Each folder is one static library made of every source file below it, so adding a file never
# means editing a shared list. ONLY keeps the files whose path matches one of its expressions
# (a program's Qt-free part); EXCLUDE drops those matching one of its own. The expressions see
# the path below the folder with a leading slash ("/document/CVexDoc.cpp"), whatever the
# checkout's own path holds.
function(lab_library name)
    cmake_parse_arguments(ARG "QT" "" "DEPS;EXCLUDE;ONLY" ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(TRANSFORM found PREPEND "/")
    if(ARG_ONLY)
        list(JOIN ARG_ONLY "|" only)
        list(FILTER found INCLUDE REGEX "${only}")
    endif()
    foreach(ex IN LISTS ARG_EXCLUDE)
        list(FILTER found EXCLUDE REGEX "${ex}")
    endforeach()
    set(sources)
    foreach(file IN LISTS found)
        list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}${file})
    endforeach()
    if(NOT sources)
        set(empty ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
        file(WRITE ${empty} "")
        set(sources ${empty})
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    if(ARG_QT)
        set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    endif()
endfunction()

# One GoogleTest executable per test folder; the shared main starts a QApplication.
function(lab_test_suite name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE lab_test_main ${ARG_DEPS} GTest::gtest GTest::gmock)
    gtest_discover_tests(${name}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        DISCOVERY_TIMEOUT 60)
endfunction()

# A program is the executable `name`, a launcher that answers the verbs needing no heavy
# library before any is loaded (it links only what those verbs use), and modules loaded by the
# launcher: the window module `name-gui.so` with everything Qt Widgets, the drawing module
# `name-render.so` (Qt GUI only) for --render, and any other module a verb names.
# Modules sit beside the executable in the build tree and in a private library folder once
# installed.
include(GNUInstallDirs)
set(LAB_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/opticslab)
function(lab_program_module target file source lib)
    add_library(${target} MODULE ${source})
    target_link_libraries(${target} PRIVATE ${lib})
    set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${file}
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    target_link_options(${target} PRIVATE -Wl,--as-needed -Wl,-O1 -Wl,-Bsymbolic)
    install(TARGETS ${target} LIBRARY DESTINATION ${LAB_MODULE_INSTALL_DIR} COMPONENT Runtime)
endfunction()

function(lab_program name lib files_lib)
    lab_program_module(${name}_gui ${name}-gui WindowModuleMain.cpp ${lib})
    lab_program_module(${name}_render ${name}-render RenderModuleMain.cpp ${lib})

    # The launcher links the program's Qt-free library and the launch library only: no Qt
    # library comes with them, so the verbs it answers itself load none.
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${files_lib} lab_launch)
    file(RELATIVE_PATH module_dir ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
        ${CMAKE_INSTALL_PREFIX}/${LAB_MODULE_INSTALL_DIR})
    target_compile_definitions(${name} PRIVATE LAB_MODULE_DIR="${module_dir}")
    target_link_options(${name} PRIVATE -Wl,--as-needed -Wl,-O1)
    add_dependencies(${name} ${name}_gui ${name}_render)
endfunction()
