#pragma once
// Frame tests run on the same fresh scene, clock and time as the engine's.
#include "engine/engine_fixture.h"

using FrameTest = EngineTest;
