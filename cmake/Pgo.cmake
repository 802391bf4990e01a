# Profile-guided optimisation for optimised Clang builds. The first build makes an instrumented
# copy of the game in pgo-train/, runs the benchmarks with it (the game's own frame loop over a
# full-build save, then a short pass over the others) and compiles the real targets with the
# profile that run leaves. The profile stays while the code changes under it; functions that
# changed are compiled as without it. `cmake --build build --target pgo-profile` makes it again.
#
# PGO_TRAINING is set inside the instrumented copy only.

option(PGO "Compile with a profile of the benchmarks (optimised Clang builds)" ON)
option(PGO_TRAINING "Instrumented build that writes the profile (set by the PGO build)" OFF)

if(PGO_TRAINING)
  add_compile_options(-fprofile-instr-generate)
  add_link_options(-fprofile-instr-generate)
  return()
endif()

set(PGO_ACTIVE OFF)
if(PGO AND OPTIMISED_CLANG)
  string(REGEX MATCH "^[0-9]+" clang_major "${CMAKE_CXX_COMPILER_VERSION}")
  find_program(LLVM_PROFDATA NAMES llvm-profdata-${clang_major} llvm-profdata)
  if(LLVM_PROFDATA)
    set(PGO_ACTIVE ON)
  else()
    message(STATUS "llvm-profdata not found: building without a profile")
  endif()
endif()
if(NOT PGO_ACTIVE)
  return()
endif()

include(ExternalProject)
set(PGO_DIR ${CMAKE_BINARY_DIR}/pgo)
set(PGO_PROFILE ${PGO_DIR}/game.profdata)
ExternalProject_Add(pgo-train
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/pgo-train
  CMAKE_GENERATOR ${CMAKE_GENERATOR}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
             -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
             -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER}
             "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
             "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG"
             -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
             -DPGO_TRAINING=ON
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target benchmarks
  INSTALL_COMMAND ""
  EXCLUDE_FROM_ALL ON
  STEP_TARGETS build)

# Each run adds its counts to one raw file (%m), merged into the profile at the end.
set(PGO_RUN ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
    LLVM_PROFILE_FILE=${PGO_DIR}/raw/run-%m.profraw ${CMAKE_BINARY_DIR}/pgo-train/benchmarks)
set(PGO_COMMANDS
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${PGO_DIR}/raw
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PGO_DIR}/raw
    COMMAND ${PGO_RUN} --benchmark_filter=BM_GameLoopAtFullBuild/300/
    COMMAND ${PGO_RUN} --benchmark_filter=-BM_GameLoopAtFullBuild|BM_GameBinaryHeadless --benchmark_min_time=0.01
    COMMAND ${LLVM_PROFDATA} merge -o ${PGO_PROFILE} ${PGO_DIR}/raw)
# Made once, when missing; every target waits for it.
add_custom_command(OUTPUT ${PGO_PROFILE} ${PGO_COMMANDS}
                   DEPENDS pgo-train-build
                   COMMENT "Playing the benchmarks with the instrumented build for a profile"
                   VERBATIM)
add_custom_target(pgo-ready DEPENDS ${PGO_PROFILE})
# Made again on demand, from the code as it stands.
add_custom_target(pgo-profile
                  COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR}/pgo-train --target benchmarks
                  ${PGO_COMMANDS}
                  DEPENDS pgo-train-build
                  COMMENT "Playing the benchmarks with the instrumented build for a new profile"
                  VERBATIM)

add_compile_options(-fprofile-instr-use=${PGO_PROFILE} -Wno-profile-instr-unprofiled
                    -Wno-profile-instr-out-of-date)
