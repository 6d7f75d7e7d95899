// The command that installs the udev rule for a real Daxomer, as staged with
// the program: the identifiers of conf/usbdevice.ini go into the rule, and
// an identifier that is not one is refused with no rule written.
#include <gtest/gtest.h>

#include <filesystem>

#include "ShellCommand.h"
#include "TempTree.h"

using namespace vt::test;

namespace {

TEST(UdevRule, InstallerWritesTheIdentifiersOfTheSettingsOrRefuses) {
  const struct {
    const char *vendor, *product;
    const char* rule;  // the identifiers in the rule; null: refused
  } cases[] = {
      {"0x1A2b", "0x0001", R"(ATTRS{idVendor}=="1a2b", ATTRS{idProduct}=="0001")"},
      {"4660", "22136", R"(ATTRS{idVendor}=="1234", ATTRS{idProduct}=="5678")"},
      {"0x0000", "0x0000", nullptr},  // as shipped: not filled in
      {"0x10000", "0x0001", nullptr},
      {"0x1234", "abcd", nullptr},
      {"0x12\", RUN+=\"/bin/sh", "0x0001", nullptr},
      {"", "0x0001", nullptr},
  };
  const std::string installer = (StageDir() / "app" / "udev" / "install-udev-rule").string();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.vendor) + " " + c.product);
    TempDir dir;
    WriteFile(dir / "usbdevice.ini",
              std::string("[DEVICE]\r\nVENDOR_ID=") + c.vendor + "\r\nPRODUCT_ID=" + c.product + "\r\n");
    const CommandResult r = RunShellCommand("VANTREL_UDEV_RULES_DIR=" + ShellQuoted(dir / "rules") + " " +
                                            ShellQuoted(installer) + " " + ShellQuoted(dir / "usbdevice.ini") +
                                            " 2>&1");
    const std::string rule = ReadFile(dir / "rules/60-vantrel-daxomer.rules");
    if (c.rule) {
      EXPECT_EQ(r.status, 0) << r.output;
      EXPECT_NE(rule.find(std::string("SUBSYSTEM==\"usb\", ") + c.rule + ", MODE=\"0660\", GROUP=\"plugdev\""),
                std::string::npos)
          << rule;
      EXPECT_EQ(std::filesystem::status(dir / "rules/60-vantrel-daxomer.rules").permissions() &
                    std::filesystem::perms::all,
                std::filesystem::perms(0644));
    } else {
      EXPECT_NE(r.status, 0);
      EXPECT_NE(r.output.find("_ID in "), std::string::npos) << "the message names the setting: " << r.output;
      EXPECT_FALSE(std::filesystem::exists(dir / "rules/60-vantrel-daxomer.rules"));
    }
  }
}

}  // namespace
