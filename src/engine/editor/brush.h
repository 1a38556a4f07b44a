#pragma once
// Brush footprints: the small square table of relative heights a brush or knife stroke stamps.
#include "engine/data/draw_state.h"

// Rebuilds nDepthSize and cDepthArray from the brush shape, size and height index when the tool is
// a brush, knife, line brush or line knife; does nothing for any other tool.
void TranslateBrush(DRAW_STATE& DrawState);
