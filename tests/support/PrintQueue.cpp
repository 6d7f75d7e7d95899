/*
 * Reads the print queue's settings once from print-queue.env in the build folder and finds the PDF
 * of a print job by comparing the output folder before and after it. A caller takes PdfsNow()
 * before printing and hands that set to WaitForNewPdf(), which polls until the queue is idle and
 * one new file is complete.
 */
#include "PrintQueue.h"

#include <chrono>
#include <fstream>
#include <regex>
#include <thread>
#include <vector>

#include "ShellCommand.h"

namespace fs = std::filesystem;

namespace vt::test {

const PrintQueue& Queue() {
  static const PrintQueue q = [] {
    PrintQueue r;
    std::ifstream in(std::string(VT_BINARY_DIR) + "/print-queue.env");
    std::string line;
    while (std::getline(in, line)) {
      r.found = true;
      const auto eq = line.find('=');
      if (eq == std::string::npos) continue;
      std::string value = line.substr(eq + 1);
      value = std::regex_replace(value, std::regex(R"(\\(.))"), "$1");  // shell quoting of the reason
      const std::string key = line.substr(0, eq);
      if (key == "VT_PRINT_QUEUE") r.name = value;
      if (key == "VT_PRINT_OUT") r.out = value;
      if (key == "VT_PRINT_SKIP") r.skip = value;
    }
    return r;
  }();
  return q;
}

std::set<fs::path> PdfsNow() {
  std::set<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(Queue().out, ec))
    if (e.path().extension() == ".pdf") files.insert(e.path());
  return files;
}

fs::path WaitForNewPdf(const std::set<fs::path>& before) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  std::uintmax_t lastSize = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (!RunShellCommand("lpstat -o " + Queue().name + " 2>/dev/null").output.empty()) continue;
    std::vector<fs::path> fresh;
    for (const fs::path& p : PdfsNow())
      if (!before.count(p)) fresh.push_back(p);
    // None or several new files both mean waiting on, until the deadline returns an empty path.
    if (fresh.size() != 1) continue;
    std::error_code ec;
    const auto size = fs::file_size(fresh[0], ec);
    // Two measurements in a row must agree and not be zero: sizes 0, 800, 1200, 1200 return at the
    // fourth.
    if (!ec && size > 0 && size == lastSize) return fresh[0];
    lastSize = ec ? 0 : size;
  }
  return {};
}

}  // namespace vt::test
