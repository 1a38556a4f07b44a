#pragma once
// The one header the program and the control libraries include: the classic types, handles and
// services of the platform layer (kernel, graphics, window manager, message boxes, help).
#include "core/win16_types.h"
#include "core/handles.h"
#include "core/message_box.h"
#include "core/resources.h"
#include "core/kernel.h"
#include "core/gdi.h"
#include "core/user.h"
#include "core/help.h"
#include "core/print.h"
