#pragma once
// Failures inside the database layer and the layer's error convention.
//
// Inside an operation every failure is thrown as DbFailure (or any
// std::exception). At the layer's edge it becomes a DbStatus: what failed
// (the operation), its error number and the failure's own description.
// RunDbOperation runs an operation's body, turns a failure into its status,
// reports it (ReportDbFailure) and gives the operation's failure value; the
// explicit functions that let a caller tell a failure from a normal empty
// answer give the status itself.
#include <optional>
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

// What became of one database operation: number 0 when it succeeded, else
// its error number (dberr::k* or the engine's code), with the operation's
// name and the failure's own description (for the trace, never the box).
struct DbStatus {
  int number = 0;
  std::string operation;
  std::string detail;

  bool Ok() const { return number == 0; }
  // The text the user is shown for the failure.
  std::string Text() const { return StandardErrorText(number); }

  static DbStatus Failure(const char* operation, const std::exception& e) {
    return {ErrorNumberOf(e), operation, e.what()};
  }
  static DbStatus Failure(const char* operation, int number) { return {number, operation, ""}; }
};

// Whether reporting a failure also writes its trace line.
enum class DbTrace { Write, Skip };

// The error convention for a failed status, at the layer's edge: the number
// becomes the program's last error number (SetErrNo), the standard text goes
// to the installed failure reporter and becomes the last error text, and one
// trace line at level "2" names the operation.
void ReportDbFailure(const DbStatus& status, DbTrace trace = DbTrace::Write);

// A text of the layer's own for the user (a failed compaction): to the
// failure reporter, and kept as the last error text.
void ReportDbFailureText(const std::string& text);

// Runs the body and gives its status; a failure is caught, not reported.
template <class Body>
DbStatus CatchDbFailure(const char* operation, Body&& body) {
  try {
    std::forward<Body>(body)();
    return {};
  } catch (const std::exception& e) {
    return DbStatus::Failure(operation, e);
  } catch (...) {
    return DbStatus::Failure(operation, dberr::kUnknown);
  }
}

// Runs the body (which returns nothing), reports a failure and gives the
// status: the form of the explicit functions.
template <class Body>
DbStatus RunDbStep(const char* operation, Body&& body) {
  DbStatus status = CatchDbFailure(operation, std::forward<Body>(body));
  if (!status.Ok()) ReportDbFailure(status);
  return status;
}

// Runs the body and gives its result; on a failure, reported, the failure
// value.
template <class Result, class Body>
Result RunDbOperation(const char* operation, Result failureValue, Body&& body) {
  std::optional<Result> result;
  const DbStatus status = RunDbStep(operation, [&] { result.emplace(std::forward<Body>(body)()); });
  return status.Ok() ? std::move(*result) : failureValue;
}
