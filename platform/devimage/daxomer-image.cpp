// daxomer-image: writes a Daxomer memory image for the emulator and tests.
//   daxomer-image OUT.img [key=value ...] [--describe FILE]
//   daxomer-image --samples DIR     (one image per kind, as the build makes them)
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "DeviceImage.h"
#include "cli/CommandLine.h"

namespace {

const char* kUsage =
    "usage: daxomer-image OUT.img [key=value ...] [--describe FILE]\n"
    "       daxomer-image --samples DIR\n"
    "The settings of FILE (key=value lines, # for a comment) come first, those\n"
    "given on the command line over them.\n"
    "keys: kind (KR, VERO_NORMAL, VERO_METS, VERO_TQ, VERO_ZN), lang (JPN, ENG), cpu, id,\n"
    "      version, start (yyyy-mm-dd), days, slot, wrap, lock, seed, clock (hh:mm), gender,\n"
    "      age, height, weight, unit (0 metric, 1 pounds and feet), erase, badbcd, badevents\n"
    "      (day numbers from 1), unknownversion, badlogic\n";

// Samples are written one after another, and the first write that fails ends the run with 1,
// leaving the images before it in place. A folder that can't be made throws out of
// create_directories instead, and main turns that into 2.
int WriteSamples(const std::string& dir) {
  std::filesystem::create_directories(dir);
  for (const auto& sample : devimage::SampleDescriptions()) {
    const auto path = (std::filesystem::path(dir) / (sample.name + ".img")).string();
    if (!devimage::WriteImageFile(path, devimage::BuildImage(sample.description).memory)) {
      std::cerr << "cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}

devimage::Description ReadDescription(const std::string& path) {
  std::ifstream in(path);
  // main catches this as a std::exception, so an unreadable FILE prints its message and ends with
  // 2 before any image is built.
  if (!in) throw std::invalid_argument("cannot read " + path);
  std::stringstream text;
  text << in.rdbuf();
  return devimage::ParseDescription(text.str());
}

}  // namespace

int main(int argc, char** argv) {
  using platform::cli::Takes;
  const platform::cli::CommandLine line(argc, argv, kUsage,
                                        {{"--samples", Takes::Value}, {"--describe", Takes::Value}});
  // A value here ends the run with that code, before any operand or option is looked at.
  if (const auto exit = line.Exit()) return *exit;
  const auto& operands = line.Operands();
  try {
    if (line.Has("--samples")) {
      if (!operands.empty() || line.Has("--describe")) return line.Refuse("--samples takes nothing else");
      return WriteSamples(line.Value("--samples"));
    }
    if (operands.empty()) return line.Refuse("no image file named");
    const std::string& out = operands.front();
    devimage::Description d;
    // FILE replaces the default description as a whole, so it must be read before the loop applies
    // the operands. With days=5 in FILE and days=9 on the command line, the image gets nine days.
    // Operand 0 is the image path, so settings begin at index 1.
    if (line.Has("--describe")) d = ReadDescription(line.Value("--describe"));
    for (std::size_t i = 1; i < operands.size(); ++i) devimage::ApplySetting(d, operands[i]);
    // The image is built fully in memory first. A setting that throws, here or above, therefore
    // leaves an existing OUT.img untouched.
    const auto built = devimage::BuildImage(d);
    if (!devimage::WriteImageFile(out, built.memory)) {
      std::cerr << "cannot write " << out << "\n";
      return 1;
    }
    std::cout << out << ": " << built.days.size() << " days, slots " << built.management.pageStart << " to "
              << built.management.pageNow << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "daxomer-image: " << e.what() << "\n";
    return 2;
  }
}
