// daxomer-image: writes a Daxomer memory image for the emulator and tests.
//   daxomer-image OUT.img [key=value ...] [--describe FILE]
//   daxomer-image --samples DIR     (one image per kind, as the build makes them)
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "DeviceImage.h"

namespace {

int Usage() {
  std::cerr << "usage: daxomer-image OUT.img [key=value ...] [--describe FILE]\n"
               "       daxomer-image --samples DIR\n"
               "keys: kind (KR, VERO_NORMAL, VERO_METS, VERO_TQ, VERO_ZN), lang (JPN, ENG), cpu, id,\n"
               "      version, start (yyyy-mm-dd), days, slot, wrap, lock, seed, clock (hh:mm), gender,\n"
               "      age, height, weight, unit, erase, badbcd, badevents (day numbers from 1),\n"
               "      unknownversion, badlogic\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string first = argv[1];
  try {
    if (first == "--samples") {
      if (argc != 3) return Usage();
      std::filesystem::create_directories(argv[2]);
      for (const auto& sample : devimage::SampleDescriptions()) {
        const auto path = (std::filesystem::path(argv[2]) / (sample.name + ".img")).string();
        if (!devimage::WriteImageFile(path, devimage::BuildImage(sample.description).memory)) {
          std::cerr << "cannot write " << path << "\n";
          return 1;
        }
      }
      return 0;
    }
    devimage::Description d;
    for (int i = 2; i < argc; ++i) {
      const std::string arg = argv[i];
      if (arg == "--describe" && i + 1 < argc) {
        std::ifstream in(argv[++i]);
        if (!in) throw std::invalid_argument(std::string("cannot read ") + argv[i]);
        std::stringstream text;
        text << in.rdbuf();
        d = devimage::ParseDescription(text.str());
      } else {
        devimage::ApplySetting(d, arg);
      }
    }
    const auto built = devimage::BuildImage(d);
    if (!devimage::WriteImageFile(first, built.memory)) {
      std::cerr << "cannot write " << first << "\n";
      return 1;
    }
    std::cout << first << ": " << built.days.size() << " days, slots " << built.management.pageStart << " to "
              << built.management.pageNow << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "daxomer-image: " << e.what() << "\n";
    return 2;
  }
}
