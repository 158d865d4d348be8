# Installs the build tree into a fresh STAGE directory, as cpack does before packing.
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGE}"
    COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
