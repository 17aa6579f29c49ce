# One static library per source folder, and the rule of who may use whom. A library is given
# the folders it may include as a tree of links in the build folder: its own folder and the
# folders of the libraries it uses, with theirs in turn. Its include path is that tree alone,
# so an include of any other folder of the project does not build.

# quorvel_folder_library(<target> <folder> [USES <library>...] [QT])
# Sources are added by the folder's own CMakeLists with target_sources. QT links Qt Widgets,
# which every library on the user-interface side uses.
function(quorvel_folder_library target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "QT" "" "USES")
    add_library(${target} STATIC)
    set(folders ${folder})
    foreach(used IN LISTS arg_USES)
        get_target_property(usedFolders ${used} QUORVEL_FOLDERS)
        list(APPEND folders ${usedFolders})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    set_target_properties(${target} PROPERTIES QUORVEL_FOLDERS "${folders}")
    quorvel_folder_links(${target} "${folders}")
    target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/layers/${target})
    target_link_libraries(${target} PRIVATE ${arg_USES})
    if(arg_QT)
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
    endif()
endfunction()

# The include path of the library `library`, for a program whose sources lie in its folder.
function(quorvel_folder_program target library)
    target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/layers/${library})
    target_link_libraries(${target} PRIVATE ${library})
endfunction()

# The tree of links layers/<target>/<folder> -> <source>/<folder>. A folder inside another
# listed folder comes with it.
function(quorvel_folder_links target folders)
    set(tree ${PROJECT_BINARY_DIR}/layers/${target})
    file(REMOVE_RECURSE ${tree})
    foreach(folder IN LISTS folders)
        set(covered FALSE)
        foreach(other IN LISTS folders)
            string(FIND "${folder}" "${other}/" at)
            if(at EQUAL 0)
                set(covered TRUE)
            endif()
        endforeach()
        if(covered)
            continue()
        endif()
        get_filename_component(parent ${tree}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${tree}/${folder} SYMBOLIC)
    endforeach()
endfunction()
