// The sharing tests' world of add-in, share service and outbox, built into this binary as well.
#include "tests/module/sharing/share_fixture.cpp"
