#pragma once
// The CUPS queue of the printing tests (made by the CTest set-up
// PrintQueueSetup, tests/support/cups-pdf-queue.sh, which writes
// print-queue.env), and the PDF files its jobs become.
#include <filesystem>
#include <set>
#include <string>

namespace vt::test {

struct PrintQueue {
  std::string name, out, skip;  // skip: why CUPS cannot run here
  bool found = false;           // false: the set-up has not run
};

const PrintQueue& Queue();

// The PDF files now in the queue's output folder.
std::set<std::filesystem::path> PdfsNow();

// The one PDF that appeared since `before`, once the queue is idle and the
// file has stopped growing; empty after 90 s.
std::filesystem::path WaitForNewPdf(const std::set<std::filesystem::path>& before);

}  // namespace vt::test
