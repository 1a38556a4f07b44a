#include "engine/render/stereogram.h"
#include "stereogram_fixtures.h"

#include <gtest/gtest.h>
