# The kinds of target the project is made of. Each takes every source below the calling folder.

function(orvex_glob result exclude)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${ARGN})
    if(exclude)
        list(FILTER files EXCLUDE REGEX "${exclude}")
    endif()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(orvex_use_common target)
    target_link_libraries(${target} PUBLIC orvex_common)
    target_precompile_headers(${target} REUSE_FROM orvex_precompiled)
endfunction()

# Makes the calling folder, and no other part of src/, includable by its path ("core/loading/JSONProxy.h") for the
# target and for those that link to it. This is why an include of a higher layer does not compile.
function(orvex_publish_headers target)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REGEX REPLACE "^src/" "" folder "${folder}")
    set(root "${CMAKE_BINARY_DIR}/include/${target}")
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${root}")
endfunction()

# Turns the folder's QML files, pictures and QML_ELEMENT classes into the module `uri`, found at run time under
# qrc:/qt/qml/. Shaders (*.frag, *.vert) in a folder named "shaders" are baked to "<file>.qsb" beside them. The modules
# of the libraries it links are named as its dependencies, so that qmllint knows the base types they hold.
function(orvex_add_qml_module target uri exclude links)
    orvex_glob(qml "${exclude}" *.qml)
    orvex_glob(resources "${exclude}" *.svg *.html *.glsl)
    foreach(file IN LISTS qml)
        file(STRINGS "${file}" singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties("${file}" PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOMOC_EXECUTABLE "${CMAKE_BINARY_DIR}/moc"
        QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    set(dependencies QtQuick)
    foreach(link IN LISTS links)
        if(TARGET ${link})
            get_target_property(linked_uri ${link} ORVEX_QML_URI)
            if(linked_uri)
                list(APPEND dependencies ${linked_uri})
            endif()
        endif()
    endforeach()
    set_target_properties(${target} PROPERTIES ORVEX_QML_URI ${uri})
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_PLUGIN
        DEPENDENCIES ${dependencies} QML_FILES ${qml} RESOURCES ${resources})

    orvex_glob(headers "${exclude}" *.h)
    list(TRANSFORM headers PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    # CMake 3.25 does not run moc again for a header that is new to the target.
    if(NOT headers STREQUAL "${${target}_KNOWN_HEADERS}")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
        set(${target}_KNOWN_HEADERS "${headers}" CACHE INTERNAL "")
    endif()

    # The generated registration includes each header by its bare name.
    list(TRANSFORM headers REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp"
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")

    orvex_glob(shaders "${exclude}" *.frag *.vert)
    list(FILTER shaders INCLUDE REGEX "(^|/)shaders/")
    if(shaders)
        find_package(Qt6 REQUIRED COMPONENTS ShaderTools)
        string(REPLACE "." "/" path "${uri}")
        qt_add_shaders(${target} ${target}_shaders BATCHABLE QUIET PREFIX "/qt/qml/${path}" FILES ${shaders})
    endif()
endfunction()

# orvex_add_library(<target> [QML <uri>] [EXCLUDE <regex of paths>] [LINK <libraries>] [LINK_PRIVATE <libraries>])
function(orvex_add_library target)
    cmake_parse_arguments(arg "" "QML;EXCLUDE" "LINK;LINK_PRIVATE" ${ARGN})
    orvex_glob(sources "${arg_EXCLUDE}" *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
    add_library(${target} SHARED ${sources} "${CMAKE_BINARY_DIR}/Precompiled.cpp")
    target_link_libraries(${target} PUBLIC ${arg_LINK} PRIVATE ${arg_LINK_PRIVATE})
    # The sanitizers' runtime is linked into the programs only.
    if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()
    orvex_use_common(${target})
    orvex_publish_headers(${target})
    if(arg_QML)
        orvex_add_qml_module(${target} ${arg_QML} "${arg_EXCLUDE}" "${arg_LINK}")
    endif()
endfunction()

# orvex_add_program(<name> <main source> <libraries>...)
function(orvex_add_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PUBLIC ${ARGN})
    orvex_use_common(${name})
endfunction()

# orvex_add_tests(<label> <folder> [WEB_VIEW] <libraries>...) builds build/tests/<label>-tests from a folder of tests/.
# WEB_VIEW is for tests that open web pages: their program sets up the web view before its application, as the
# configurator does.
function(orvex_add_tests label folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "WEB_VIEW" "" "")
    orvex_glob(sources "" ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${label}-tests ${sources})
    target_link_libraries(${label}-tests PUBLIC $<IF:$<BOOL:${arg_WEB_VIEW}>,orvex_test_main_web_view,orvex_test_main>
        ${arg_UNPARSED_ARGUMENTS})
    orvex_use_common(${label}-tests)
    set_target_properties(${label}-tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    gtest_discover_tests(${label}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${label} TIMEOUT 600)
endfunction()
