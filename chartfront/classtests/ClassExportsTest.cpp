// The front-end library exports the constructors and destructors of the text
// and font classes as its own symbols, and they work through it.
#include <cxxabi.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "CText.h"
#include "Font.h"
#include "MarluneExports.h"

namespace {

// The demangler returns a malloc'd buffer, hence the free deleter. A name it can't demangle, such
// as a plain C symbol, comes back unchanged.
std::string Demangled(const std::string& name) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status),
                                                   &std::free);
  return status == 0 ? text.get() : name;
}

// Mangled names of the library's dynamic symbols that it defines itself,
// by their demangled names.
std::multimap<std::string, std::string> DefinedSymbols(const std::string& library) {
  // A multimap, because the complete-object and base-object variants of one constructor or
  // destructor have different mangled names but can demangle to the same text.
  std::multimap<std::string, std::string> symbols;
  std::FILE* nm = popen(("nm -D --defined-only '" + library + "'").c_str(), "r");
  if (!nm) return symbols;
  char line[4096];
  while (std::fgets(line, sizeof line, nm)) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // The symbol name is the last field of an nm line: "0000000000001a40 T _ZN5CTextD1Ev" yields
    // "_ZN5CTextD1Ev".
    const std::size_t space = text.rfind(' ');
    if (space == std::string::npos) continue;
    const std::string name = text.substr(space + 1);
    symbols.emplace(Demangled(name), name);
  }
  pclose(nm);
  return symbols;
}

// Path of the loaded object that contains the address, or an empty string when the loader finds
// none.
std::string LibraryOf(const void* address) {
  Dl_info info{};
  return dladdr(address, &info) && info.dli_fname ? info.dli_fname : "";
}

}  // namespace

TEST(MarluneClassExports, TextAndFontConstructorsAndDestructorsAreTheLibrarysOwn) {
  const std::string marlune = LibraryOf(reinterpret_cast<const void*>(&ChartFinishSolen));
  ASSERT_NE(marlune.find("libMarlune"), std::string::npos) << marlune;
  // RTLD_NOLOAD gives a handle only to a library already in the process, so the test examines the
  // loaded copy; the handle still counts as a reference, which dlclose gives back.
  void* handle = dlopen(marlune.c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(handle, nullptr);
  const auto symbols = DefinedSymbols(marlune);
  for (const char* wanted : {"CText::CText(", "CText::~CText()", "Font::Font(", "Font::~Font()"}) {
    int found = 0;
    for (const auto& [demangled, mangled] : symbols) {
      // Matches at the start of the name only. The constructor patterns stop at the parenthesis,
      // so any parameter list will do.
      if (demangled.rfind(wanted, 0) != 0) continue;
      ++found;
      void* address = dlsym(handle, mangled.c_str());
      ASSERT_NE(address, nullptr) << mangled;
      // dlsym on a handle also searches the library's dependencies, so a found address alone would
      // not prove whose code it is.
      EXPECT_EQ(LibraryOf(address), marlune) << demangled << " resolves inside the library itself";
    }
    // Also catches a failed nm run, which leaves the symbol map empty.
    EXPECT_GE(found, 1) << wanted << " is not exported";
  }
  dlclose(handle);
}

TEST(MarluneClassExports, TextAndFontBuiltThroughTheLibraryDraw) {
  const CText title("Steps", 14, gdi::RGB(40, 60, 110), "Noto Sans CJK JP", 1, 2, gdi::FW_BOLD, 0, 0, 0, 0, 0, 0,
                    0, 0);
  CText copy = title;
  EXPECT_EQ(copy.GetText(), "Steps");
  EXPECT_EQ(copy.face, "Noto Sans CJK JP");
  EXPECT_EQ(copy.colour, gdi::RGB(40, 60, 110));

  QImage image(120, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  gdi::HDC dc = gdi::CreateImageDC(&image);
  {
    const Font font(title.face, Font::Bold, -20, 0);
    ASSERT_NE(font.GetHFONT(), nullptr);
    EXPECT_EQ(font.GetLOGFONT().lfWeight, gdi::FW_BOLD);
    // The height stays negative as given; in GDI that asks for a character height of 20 rather
    // than a cell height.
    EXPECT_EQ(font.GetFontHeight(), -20);
    gdi::HGDIOBJ old = gdi::SelectObject(dc, font.GetHFONT());
    gdi::SetTextColor(dc, title.colour);
    gdi::TextOutA(dc, 4, 4, title.GetText());
    // Puts the previous font back before the block ends and the Font object is destroyed, while
    // the context still exists.
    gdi::SelectObject(dc, old);
  }
  gdi::DeleteDC(dc);
  // Counts the pixels that are no longer the white fill, out of 120 x 40 = 4800.
  int inked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(inked, 50) << "the text is drawn in the font";
}
