#pragma once
// Failures inside the database layer and the layer's error convention.
//
// Inside an operation every failure is thrown as DbFailure (or any
// std::exception); the operation's body runs through RunDbOperation, which
// catches it, stores the error number, shows the standard text of that number
// in one message box, writes one trace line at level "2" under the
// operation's name and gives the operation's failure value.
#include <stdexcept>
#include <string>
#include <utility>

// Error numbers. The engine's own failures keep the engine's (extended)
// result code; failures of the layer itself use numbers outside its range.
namespace dberr {
constexpr int kInvalidUseOfNull = 90094;  // a Null where a text is read
constexpr int kTypeMismatch = 90013;      // a text that does not read as a number
constexpr int kOverflow = 90006;          // a number outside its range
constexpr int kValueTooLong = 90524;      // a text longer than its column
constexpr int kCounterFull = 90525;       // an identifier counter at its end
constexpr int kNotOpen = 90091;           // no open connection
constexpr int kInvalidArgument = 90005;   // an argument the operation refuses
constexpr int kUnknown = 90000;           // anything else
}  // namespace dberr

class DbFailure : public std::runtime_error {
 public:
  DbFailure(int number, const std::string& detail) : std::runtime_error(detail), number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};

// The standard text of an error number: depends on the number alone.
std::string StandardErrorText(int number);

// Error number of any exception caught inside an operation.
int ErrorNumberOf(const std::exception& e);

// The error convention for a failure already caught: SetErrNo, ShowErrMsg with
// the standard text, trace line at level "2" under `operation`.
void ReportDbFailure(const char* operation, int number);

template <class Result, class Body>
Result RunDbOperation(const char* operation, Result failureValue, Body&& body) {
  try {
    return std::forward<Body>(body)();
  } catch (const std::exception& e) {
    ReportDbFailure(operation, ErrorNumberOf(e));
  } catch (...) {
    ReportDbFailure(operation, dberr::kUnknown);
  }
  return failureValue;
}
