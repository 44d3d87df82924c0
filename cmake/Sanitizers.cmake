# AddressSanitizer with UndefinedBehaviorSanitizer over everything the build compiles
# (libraries, tests, the test main), so a fault in any layer stops the run where it happens.
# A build of its own (build-asan/, see scripts/test.sh); benchmarks are meaningless in it.
if(MEWSLY_ASAN)
  if(MEWSLY_TSAN)
    message(FATAL_ERROR "MEWSLY_ASAN and MEWSLY_TSAN cannot be combined: use two build directories")
  endif()
  if(MEWSLY_FUZZ)
    message(FATAL_ERROR "MEWSLY_FUZZ brings its own sanitizers: configure it without MEWSLY_ASAN")
  endif()
  # Undefined behaviour stops the test that hits it instead of printing and going on.
  set(mewsly_asan_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${mewsly_asan_flags})
  add_link_options(-fsanitize=address,undefined)
  # Lets a test that is impossible under the sanitizer (such as a deliberately deep
  # recursion, whose frames ASan makes several times larger) say why it skips.
  add_compile_definitions(MEWSLY_ASAN=1)
endif()
# The sanitized builds (and the fuzz build) keep line tables only: their reports need file
# and line, not variables, and full debug information nearly doubles the size of trees
# that CI builds beside the main one. The later -g level wins over the build type's -g.
if(MEWSLY_ASAN OR MEWSLY_TSAN OR MEWSLY_FUZZ)
  add_compile_options(-g1)
endif()
