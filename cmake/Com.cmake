# Type libraries and in-process servers.

# widl needs the system's IDL files and stdole2.tlb, which come with Wine.
function(qv_find_package_folder variable package file)
    execute_process(COMMAND dpkg -L ${package} OUTPUT_VARIABLE files COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "([^\n]*)/${file}\n" found "${files}")
    set(${variable} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
qv_find_package_folder(QV_SYSTEM_IDL libwine-dev oaidl.idl)
qv_find_package_folder(QV_SYSTEM_TLB libwine stdole2.tlb)

# qv_add_type_library(NAME FOLDER/FILE.idl), called from FOLDER. Linking NAME gives the header "FOLDER/FILE.h" and its
# ids; adding $<TARGET_OBJECTS:NAME_resource> to a module's sources embeds the type library.
function(qv_add_type_library name idl)
    cmake_path(GET idl FILENAME source)
    cmake_path(REMOVE_EXTENSION idl OUTPUT_VARIABLE stem)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/${source})
    set(stem ${PROJECT_BINARY_DIR}/generated/${stem})
    set(widl x86_64-w64-mingw32-widl -I ${QV_SYSTEM_IDL} -L ${QV_SYSTEM_TLB})

    file(CONFIGURE OUTPUT ${stem}.rc CONTENT "1 TYPELIB \"${stem}.tlb\"\n")
    add_custom_command(OUTPUT ${stem}.h ${stem}_i.c DEPENDS ${source}
        COMMAND ${widl} -h -o ${stem}.h ${source}
        COMMAND ${widl} -u -o ${stem}_i.c ${source})
    add_custom_command(OUTPUT ${stem}.tlb DEPENDS ${source} COMMAND ${widl} -t -o ${stem}.tlb ${source})

    add_library(${name} STATIC ${stem}.h ${stem}_i.c)
    target_link_libraries(${name} PUBLIC settings)
    add_library(${name}_resource OBJECT ${stem}.rc)
    set_property(SOURCE ${stem}.rc APPEND PROPERTY OBJECT_DEPENDS ${stem}.tlb)
endfunction()

# qv_add_com_server(NAME [LIBRARIES...]): NAME.dll, exporting the four COM entry points. Its sources follow through
# target_sources.
function(qv_add_com_server name)
    add_library(${name} SHARED ${PROJECT_SOURCE_DIR}/src/platform/com/ComServer.def)
    qv_configure(${name})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
