# Fails when a file of the framework adapter includes a project header from above it: the
# adapter is the lowest layer of the program's Qt side and may use only its own folder and the
# core library beneath (the checked file reading and writing of files/); what it needs
# from the program's resources is handed in (framework::ResourceSource).
#   cmake -DFRAMEWORK_DIR=<source>/document_windows -P FrameworkIncludes.cmake
file(GLOB sources "${FRAMEWORK_DIR}/*.h" "${FRAMEWORK_DIR}/*.cpp")
if(NOT sources)
    message(FATAL_ERROR "no sources in ${FRAMEWORK_DIR}")
endif()
set(offending "")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        if(NOT line MATCHES "\"(document_windows|files)/[^/\"]+\"")
            list(APPEND offending "${source}: ${line}")
        endif()
    endforeach()
endforeach()
if(offending)
    list(JOIN offending "\n" report)
    message(FATAL_ERROR "The framework adapter includes headers from above it:\n${report}")
endif()
