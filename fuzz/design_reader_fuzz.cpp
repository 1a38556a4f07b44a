// Feeds arbitrary bytes to the design and object reader. The first byte chooses the kind; the
// rest is the file. A crash, a leak or undefined behaviour here is a reader bug.
#include "core/message_box.h"
#include "engine/data/draw_state.h"
#include "engine/files/design_file_reader.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool silenced = [] {
        platform::setMessageBoxSink([](const platform::MessageBoxRequest&) { return IDOK; });
        return true;
    }();
    (void)silenced;
    if (size == 0) {
        return 0;
    }
    DATA_MATRIX relivoData;
    DATA_MATRIX randomDots;
    DATA_MATRIX undoData;
    DRAW_STATE state;
    SetDrawStateStartValues(state, relivoData, randomDots, undoData);
    relivoData.AllocMatrix(HWND{}, 4, 4);
    randomDots.AllocMatrix(HWND{}, 2, 4);
    undoData.AllocMatrix(HWND{}, 4, 4);
    const BOOL object = data[0] & 1;
    DoLoadFromBytes(HWND{}, state, "fuzz.rdd", std::span<const BYTE>(data + 1, size - 1), object);
    return 0;
}
