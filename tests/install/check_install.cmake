# Installs the engine library from BUILD_DIR into WORK_DIR/prefix, checks its soname, then builds
# the C host in HOST_DIR against that copy twice, through pkg-config and through find_package, and
# runs both. C_COMPILER and C_FLAGS (the sanitizer flags of the build) compile the host; LINK_FLAGS
# are added when it links.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

file(GLOB_RECURSE pc_files ${prefix}/*/battlecore.pc)
if(NOT pc_files)
  message(FATAL_ERROR "no battlecore.pc installed under ${prefix}")
endif()
list(GET pc_files 0 pc_file)
get_filename_component(pc_dir ${pc_file} DIRECTORY)
set(pkg_env ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_dir})
run(${pkg_env} pkg-config --variable=libdir battlecore)
string(STRIP "${output}" libdir)
run(${pkg_env} pkg-config --variable=includedir battlecore)
string(STRIP "${output}" includedir)
if(NOT EXISTS ${includedir}/battle_core.h)
  message(FATAL_ERROR "battle_core.h is not installed in ${includedir}")
endif()

# A versioned file, the soname link and the development link.
file(GLOB versioned ${libdir}/libbattlecore.so.*.*.*)
if(NOT versioned OR NOT EXISTS ${libdir}/libbattlecore.so)
  message(FATAL_ERROR "libbattlecore.so is not installed with a version under ${libdir}")
endif()
run(readelf -d ${versioned})
if(NOT output MATCHES "Library soname: \\[libbattlecore\\.so\\.[0-9]+\\]")
  message(FATAL_ERROR "libbattlecore has no versioned soname:\n${output}")
endif()

separate_arguments(flags UNIX_COMMAND "${C_FLAGS}")
separate_arguments(link_flags UNIX_COMMAND "${LINK_FLAGS}")

# Through pkg-config.
run(${pkg_env} pkg-config --cflags --libs battlecore)
separate_arguments(pkg_flags UNIX_COMMAND "${output}")
run(${C_COMPILER} ${flags} -std=c11 -Wall -Wextra -Werror ${HOST_DIR}/host.c -o ${WORK_DIR}/host_pkgconfig
    ${pkg_flags} ${link_flags} -Wl,-rpath,${libdir})
run(${WORK_DIR}/host_pkgconfig)
message(STATUS "${output}")

# Through find_package.
run(${CMAKE_COMMAND} -S ${HOST_DIR} -B ${WORK_DIR}/host_build -G ${GENERATOR} -DCMAKE_C_COMPILER=${C_COMPILER}
    "-DCMAKE_C_FLAGS=${C_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}" -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/host_build)
run(${WORK_DIR}/host_build/host)
message(STATUS "${output}")
