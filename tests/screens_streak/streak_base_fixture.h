#pragma once
// The streak and rating widgets are tested in the result screens' interface.
#include "screens_result/result_fixture.h"

using StreakBaseTest = ResultTest;
