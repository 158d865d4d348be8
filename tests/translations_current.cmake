# The catalogs current with the code: lupdate, run as the build's update_translations target runs
# it over the same sources and with the same options, on copies of the .ts files, changes nothing.
#   cmake -DLUPDATE=... -DGENERATE=.../GenerateLUpdateProject.cmake -DWORK=dir
#         -DPROJECTS="a_project.cmake;b_project.cmake" -DOPTIONS="-no-obsolete|-no-obsolete -pluralonly"
#         -P translations_current.cmake
# OPTIONS holds each project's lupdate options, the projects' separated by |.
set(faults "")
file(REMOVE_RECURSE ${WORK})
string(REPLACE "|" ";" options_of "${OPTIONS}")
set(n 0)
foreach(project ${PROJECTS})
    list(GET options_of ${n} options)
    separate_arguments(options UNIX_COMMAND "${options}")
    math(EXPR n "${n} + 1")
    include(${project})
    # The same project, its catalogs copied.
    set(copies)
    foreach(ts ${lupdate_translations})
        get_filename_component(name ${ts} NAME)
        file(COPY ${ts} DESTINATION ${WORK}/${n})
        list(APPEND copies ${WORK}/${n}/${name})
    endforeach()
    file(WRITE ${WORK}/${n}/project.cmake
        "set(lupdate_project_file \"${lupdate_project_file}\")\n"
        "set(lupdate_include_paths \"${lupdate_include_paths}\")\n"
        "set(lupdate_sources \"${lupdate_sources}\")\n"
        "set(lupdate_translations \"${copies}\")\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${WORK}/${n}/project.cmake
            -DOUT_FILE=${WORK}/${n}/project.json -P ${GENERATE}
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${project}: no lupdate project made")
    endif()
    execute_process(COMMAND ${LUPDATE} -project ${WORK}/${n}/project.json ${options}
        OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed: ${said}")
    endif()
    foreach(ts ${lupdate_translations})
        get_filename_component(name ${ts} NAME)
        execute_process(COMMAND diff -u ${ts} ${WORK}/${n}/${name}
            OUTPUT_VARIABLE difference RESULT_VARIABLE status)
        if(status EQUAL 0)
            message(STATUS "${name}: current")
        else()
            string(APPEND faults "${name} is not what lupdate makes of the code (build the "
                "update_translations target and translate what it marks unfinished):\n${difference}\n")
        endif()
    endforeach()
endforeach()
if(NOT faults STREQUAL "")
    message(FATAL_ERROR "${faults}")
endif()
