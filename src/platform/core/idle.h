#pragma once
// Telling the clock that a modal loop only waits. A loop that polls for input until the tick count
// reaches a deadline (the title screen) calls idleUntil between its polls. On the real clock that
// changes nothing: the loop polls on. The headless driver installs a hook that moves its virtual
// clock ahead to where the loop's next poll finds exactly what polling its way there would have
// found (the deadline or the next scripted input), so a test does not pump thousands of polls.
#include "win16_types.h"

#include <functional>

namespace platform {

using IdleHook = std::function<void(DWORD deadline)>;
// Installs the hook and returns the previous one, so a test can restore it.
IdleHook setIdleHook(IdleHook hook);

// The loop has nothing to do until the tick count reaches `deadline` or input comes.
void idleUntil(DWORD deadline);

} // namespace platform
