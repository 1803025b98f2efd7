# What every target of this project has in common: warnings, definitions and the precompiled header.

# When it optimises, GCC 12 sees faults that are none inside the standard library's strings, vectors and optionals.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -Wno-array-bounds -Wno-restrict -Wno-maybe-uninitialized")
string(APPEND CMAKE_CXX_FLAGS_RELEASE " -Wno-stringop-overread -Wno-stringop-overflow")
set(CMAKE_CXX_FLAGS_CHECKED
    "-Og -gdwarf-4 -g1 -DQV_CHECKED -D_GLIBCXX_ASSERTIONS -fsanitize=undefined -fsanitize-undefined-trap-on-error")
# The check of virtual tables needs the sanitizer's runtime, which this target lacks.
string(APPEND CMAKE_CXX_FLAGS_CHECKED " -fno-sanitize=vptr")
# Hosts may pass any number for an enumeration of the type library.
string(APPEND CMAKE_CXX_FLAGS_CHECKED " -fno-sanitize=enum")
set(CMAKE_C_FLAGS_CHECKED "-O1")

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_SHARED_LIBRARY_PREFIX "")
add_link_options(-static)

add_library(settings INTERFACE)
target_include_directories(settings INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
target_compile_definitions(settings INTERFACE UNICODE _UNICODE NOMINMAX STRICT _WIN32_WINNT=0x0601)
target_compile_options(settings INTERFACE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wno-missing-field-initializers -Werror>
    $<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>)
target_link_libraries(settings INTERFACE comctl32 comdlg32 gdi32 msimg32 ole32 oleaut32 shlwapi uuid windowscodecs winspool)

# The precompiled header is large, so one target builds it and all the others borrow it. It holds system headers only.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE settings)
target_precompile_headers(precompiled PRIVATE
    <windows.h> <windowsx.h> <commctrl.h> <commdlg.h> <ole2.h> <ocidl.h> <olectl.h> <wrl/client.h>
    <algorithm> <array> <cmath> <cstddef> <cstdint> <functional> <map> <memory> <optional> <ranges> <set> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>)

# Gives a target the project's settings and precompiled header.
function(qv_configure target)
    target_link_libraries(${target} PUBLIC settings)
    target_precompile_headers(${target} REUSE_FROM precompiled)
    # CMake's per-library export symbol would make the shared precompiled header invalid.
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# qv_add_library(NAME [LIBRARIES...]): a static library whose sources follow through target_sources.
function(qv_add_library name)
    add_library(${name} STATIC)
    qv_configure(${name})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# qv_add_version_resource(NAME DESCRIPTION [SELF_REGISTER]): gives the module NAME its version resource, with the
# project's version. SELF_REGISTER marks a module that regsvr32 can register.
function(qv_add_version_resource name description)
    cmake_parse_arguments(PARSE_ARGV 2 option "SELF_REGISTER" "" "")
    get_target_property(type ${name} TYPE)
    set(QV_FILE_TYPE VFT_DLL)
    set(QV_FILE_NAME ${name}.dll)
    if(type STREQUAL "EXECUTABLE")
        set(QV_FILE_TYPE VFT_APP)
        set(QV_FILE_NAME ${name}.exe)
    endif()
    set(QV_FILE_DESCRIPTION ${description})
    set(QV_INTERNAL_NAME ${name})
    set(QV_VERSION_TEXT ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
    string(REPLACE "." ", " QV_VERSION_COMMAS ${QV_VERSION_TEXT})
    set(QV_SELF_REGISTER "")
    if(option_SELF_REGISTER)
        set(QV_SELF_REGISTER "            VALUE \"OLESelfRegister\", \"\"\n")
    endif()
    set(script ${PROJECT_BINARY_DIR}/generated/${name}.version.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Version.rc.in ${script} @ONLY)
    target_sources(${name} PRIVATE ${script})
endfunction()

# qv_add_header_checks(NAME FOLDER [LIBRARIES...]): an object library that compiles each header under FOLDER on its
# own, from a source build/<preset>/headers/PATH.cpp that includes only PATH. It shows that each header stands alone,
# and gives the build's dependency record what each header opens, for scripts/check-layers. Nothing links it.
function(qv_add_header_checks name folder)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.h)
    set(sources "")
    foreach(header IN LISTS headers)
        set(source ${PROJECT_BINARY_DIR}/headers/${header}.cpp)
        file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
        list(APPEND sources ${source})
    endforeach()
    add_library(${name} OBJECT ${sources})
    qv_configure(${name})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
