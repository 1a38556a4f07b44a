# Warnings are errors in every target of ours; relivo_warnings carries the flags.
add_library(relivo_warnings INTERFACE)
target_compile_options(relivo_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror
  -Wshadow -Wnon-virtual-dtor -Wcast-align -Wunused -Woverloaded-virtual
  -Wimplicit-fallthrough)

# GCC 12's flow-based checks misfire inside libstdc++ once inlining is aggressive (std::string,
# std::vector and std::shared_ptr code reported as overlapping, out of bounds or null), so the
# optimised builds leave them out; the Debug/sanitizer build that `make test` runs keeps them.
target_compile_options(relivo_warnings INTERFACE
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<NOT:$<CONFIG:Debug>>>:-Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread>
  $<$<CONFIG:Debug>:-Wnull-dereference>)
