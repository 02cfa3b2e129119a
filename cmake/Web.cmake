# Emscripten build: header-only libraries come through a folder of links (the
# host's /usr/include must never be on emcc's path), exceptions are native
# wasm exceptions, and test programs run under Node.
set(web_headers "${CMAKE_BINARY_DIR}/web-headers")
file(MAKE_DIRECTORY "${web_headers}")
foreach(dir nlohmann stb)
  if(EXISTS "/usr/include/${dir}" AND NOT EXISTS "${web_headers}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${web_headers}/${dir}" SYMBOLIC)
  endif()
endforeach()

add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE "${web_headers}")
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
# Optimisation levels, chosen by measurement (bench/web, docs/web-start.md):
# what runs every frame (the core's objects and transforms, the UI and the
# renderer, tweens, physics and the vehicle) at TRUCK_WEB_OPTIMIZE_HOT, the
# rest (loading, panels, rewards, menus, the host's messages) and the link
# at TRUCK_WEB_OPTIMIZE_COLD, which gives the smaller program (the hot targets
# and sources add TRUCK_WEB_OPTIMIZE_HOT: src/engine, src/packages/vehicle).
set(TRUCK_WEB_OPTIMIZE_COLD "-Oz" CACHE STRING "emcc optimisation level of the web build's cold code and of its link")
set(TRUCK_WEB_OPTIMIZE_HOT "-O2" CACHE STRING "emcc optimisation level of the code a web frame runs")
set(CMAKE_CXX_FLAGS_RELEASE "${TRUCK_WEB_OPTIMIZE_COLD} -DNDEBUG")
# The stack, sized from the engine's deepest recursion: walking the deepest
# hierarchy a prefab may hold (Prefab::kMaxDepth, 100 levels) through loading,
# frames, a tap and the UI collector takes 55 KB at -O2 (measured by
# tests/engine/render/DeepSceneTest.cpp, which fails past half the stack).
# 512 KiB leaves room for the decoders' buffers on the stack (stb_vorbis
# allocates its work space there) and for a game's own calls; Emscripten's
# default is 5 MiB of the 16 MiB the program starts with.
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=524288)

if(TRUCK_BUILD_TESTS)
  # GoogleTest from the sources Debian ships with libgtest-dev (it defines
  # the GTest:: targets itself).
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
endif()
