// The rework steps' fixture, built into this test binary as well.
#include "tests/module/rework_steps/rework_fixture.cpp"  // NOLINT(bugprone-suspicious-include)
