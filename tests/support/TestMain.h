#pragma once
// The common part of the test programs' mains (TestMain.cpp for widget-free
// programs, WindowTestMain.cpp for window tests): runs every test with the
// program's shared state put back before and after each, so the tests of one
// executable pass alone, together and in any order.

namespace vt::test {

int RunAllTestsWithStateReset(int& argc, char** argv);

}  // namespace vt::test
