# Plants forbidden includes in a small copy of the layout and proves the layer check refuses each
# of them, then that the same tree without them passes.
# Run as: cmake -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder> -P CheckLayersPlanted.cmake
file(REMOVE_RECURSE ${WORK})
function(plant path text)
  file(WRITE ${WORK}/${path} "${text}\n")
endfunction()

plant(src/engine/data/matrix.cpp "#include \"engine/data/matrix.h\"\n#include <vector>")
plant(src/app/views/view.cpp "#include \"app/common/commands.h\"\n#include \"app/screen/screen.h\"")
plant(src/app/screen/screen.cpp "#include \"engine/data/matrix.h\"")
plant(src/platform/qt/backend.cpp "#include <QWidget>")

function(run_check expect_failure)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(output "${out}${err}")
  if(expect_failure AND result EQUAL 0)
    message(FATAL_ERROR "the layer check passed a tree with forbidden includes:\n${output}")
  endif()
  if(NOT expect_failure AND NOT result EQUAL 0)
    message(FATAL_ERROR "the layer check refused a clean tree:\n${output}")
  endif()
  foreach(expected IN LISTS ARGN)
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the layer check did not report \"${expected}\":\n${output}")
    endif()
  endforeach()
endfunction()

run_check(FALSE)

plant(src/engine/data/planted.cpp "#include \"engine/data/matrix.h\"\n#include \"app/views/view.h\"")
plant(src/app/screen/back.cpp "#include \"app/views/view.h\"")
plant(src/app/common/up.cpp "#include \"app/shell/main_window.h\"")
plant(src/libs/tapnub/button.cpp "#include \"core/user/user_state.h\"")
plant(src/cli/main.cpp "#include \"qt/native_window.h\"")
plant(src/engine/render/widget.cpp "#include <QImage>")
run_check(TRUE
  "src/engine/data/planted.cpp:2: engine may not include app/views/view.h"
  "app/views includes app/screen, which includes app/views back"
  "src/app/common/up.cpp:1: app/common may not include app/shell/main_window.h"
  "src/libs/tapnub/button.cpp:1: a control library may not include core/user/user_state.h"
  "src/cli/main.cpp:1: relivo-cli may not include qt/native_window.h"
  "src/engine/render/widget.cpp:1: only platform/qt may include Qt (QImage)")
message(STATUS "The layer check refuses every planted include")
