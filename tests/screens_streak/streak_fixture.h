#pragma once
// The streak and rating widgets are tested in the result screens' whole
// interface (layers, real view system and templates, in-memory registry).
#include "screens_result/screen_fixture.h"

using StreakScreenTest = ScreenTest;
