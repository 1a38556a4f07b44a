# Warnings are errors in every target of ours; relivo_warnings carries the flags.
add_library(relivo_warnings INTERFACE)
target_compile_options(relivo_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror
  -Wshadow -Wnon-virtual-dtor -Wcast-align -Wunused -Woverloaded-virtual
  -Wnull-dereference -Wimplicit-fallthrough)
