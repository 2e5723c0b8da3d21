# The browser build (emcmake cmake): the same engine, game and scenes compiled to WebAssembly with
# Emscripten, and the logic suite run under node. Debian's Emscripten brings no ports that work offline,
# so the header-only libraries come from the host, GoogleTest is built from its packaged sources, and
# what the toolchain's libc++ lacks is mended by the headers in cmake/web/compat.

# Routines hand over from one coroutine to the next directly, which needs WebAssembly tail calls; the
# code throws and catches exceptions.
set(NIGHTDESK_WEB_FLAGS -fexceptions -mtail-call)
add_compile_options(${NIGHTDESK_WEB_FLAGS}
                    # The compat <coroutine> names the toolchain's std::experimental coroutine types.
                    -Wno-deprecated-experimental-coroutine)
add_link_options(${NIGHTDESK_WEB_FLAGS} -sALLOW_MEMORY_GROWTH=1)
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web/compat)
# __FILE__ (in assertions) names files relative to the source and build trees: no path of the build
# machine goes into the page.
add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/= -fmacro-prefix-map=${CMAKE_BINARY_DIR}/=)

# Host headers reach the compiler only through a folder of links to the libraries themselves: the whole
# of /usr/include would put the host's C library in front of Emscripten's. A library whose headers are
# included by their bare names (stb) is given its own folder on the path (INNER).
set(NIGHTDESK_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-include)
function(nightdesk_host_headers target folder)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/install-deps.sh")
  endif()
  file(MAKE_DIRECTORY ${NIGHTDESK_HOST_HEADERS})
  file(CREATE_LINK /usr/include/${folder} ${NIGHTDESK_HOST_HEADERS}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  if("INNER" IN_LIST ARGN)
    target_include_directories(${target} SYSTEM INTERFACE ${NIGHTDESK_HOST_HEADERS}/${folder})
  else()
    target_include_directories(${target} SYSTEM INTERFACE ${NIGHTDESK_HOST_HEADERS})
  endif()
endfunction()

nightdesk_host_headers(nlohmann_json::nlohmann_json nlohmann)
nightdesk_host_headers(Boost::headers boost)
nightdesk_host_headers(fmt::fmt fmt)
nightdesk_host_headers(glm::glm glm)
nightdesk_host_headers(stb::stb stb INNER)
nightdesk_host_headers(tinygltf::tinygltf tiny_gltf.h)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)

# GoogleTest from the sources libgtest-dev ships, without threads (the page has none).
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# It names its targets GTest::gtest, GTest::gtest_main and GTest::gmock, as the native package does.
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# Test programs run under node with the host's file system and environment, as native ones do: ctest
# gives them NIGHTDESK_TEST_TMP and runs them in the source tree.
find_program(NIGHTDESK_NODE NAMES node nodejs REQUIRED)
# node 20's fetch refuses the file paths that Emscripten's loader hands it.
set(CMAKE_CROSSCOMPILING_EMULATOR ${NIGHTDESK_NODE} --no-experimental-fetch)
set(NIGHTDESK_WEB_TEST_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/cmake/web/NodeEnvironment.js")
