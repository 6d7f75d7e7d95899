#pragma once
// Program modules that keep state for the whole run register here how to put
// it back to its start values; the test runner puts every registered state
// back between tests, so each test starts from a fresh program.
namespace platform {

// Call once per module, from a namespace-scope initializer of the file that
// holds the state. Returns true so it can initialize a constant.
bool RegisterStateReset(void (*reset)());
void ResetRegisteredState();

}  // namespace platform
