/*
 * Keeps the one program state behind a static pointer, filled on demand.
 */
#include "program_state.h"

#include <memory>

namespace {

std::unique_ptr<ProgramState>& stateHolder()
{
    static std::unique_ptr<ProgramState> holder;
    return holder;
}

} // namespace

ProgramState& programState()
{
    std::unique_ptr<ProgramState>& holder = stateHolder();
    if (!holder) {
        holder = std::make_unique<ProgramState>();
    }
    return *holder;
}

void endProgramState()
{
    // References obtained earlier from programState() dangle after this.
    stateHolder().reset();
}
