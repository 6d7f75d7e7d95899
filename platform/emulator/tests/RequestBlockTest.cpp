// The driver's request block against hand-written bytes, kept apart from the
// packer, so a moved field shows here before it shows as a failed download.
#include <gtest/gtest.h>

#include <vector>

#include "usbdev/RequestBlock.h"

namespace ud = platform::usbdev;

namespace {

using Bytes = std::vector<uint8_t>;

// One row of the table: the block's fields, the payload that goes with it, and the exact wire
// bytes the two must pack into and parse back from.
struct Golden {
  const char* name;
  ud::VendorRequestBlock block;
  Bytes data;
  Bytes bytes;
};

// The header is 16 bytes and data starts at byte 16. In the rows, the function sits at byte 0, the
// direction shows as 2 in byte 4, the request is byte 9, and value 0x1234 is stored as 0x34, 0x12
// at bytes 10 and 11.
const Golden kGolden[] = {
    {"read block 10 from the device recipient",
     {0x17, false, 'R', 10, 0},
     {},
     {0x17, 0, 0, 0, 0, 0, 0, 0, 0, 'R', 10, 0, 0, 0, 0, 0}},
    {"data from an interface, value and index little-endian",
     {0x18, true, 0x42, 0x1234, 0xA0B1},
     {},
     {0x18, 0, 0, 0, 2, 0, 0, 0, 0, 0x42, 0x34, 0x12, 0xB1, 0xA0, 0, 0}},
    {"data to the other recipient follows the block",
     {0x20, false, 0x07, 0xFFFF, 1},
     {9, 8, 7},
     {0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0x07, 0xFF, 0xFF, 1, 0, 0, 0, 9, 8, 7}},
};

TEST(RequestBlock, PacksAndParsesTheDriversLayout) {
  for (const Golden& g : kGolden) {
    SCOPED_TRACE(g.name);
    EXPECT_EQ(ud::PackRequestBlock(g.block, g.data), g.bytes);
    const auto parsed = ud::ParseRequestBlock(g.bytes);
    // Stops the test here, as the lines below dereference the result.
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->function, g.block.function);
    EXPECT_EQ(parsed->fromDevice, g.block.fromDevice);
    EXPECT_EQ(parsed->request, g.block.request);
    EXPECT_EQ(parsed->value, g.block.value);
    EXPECT_EQ(parsed->index, g.block.index);
    const auto data = ud::RequestBlockData(g.bytes);
    EXPECT_EQ(Bytes(data.begin(), data.end()), g.data);
  }
}

TEST(RequestBlock, AShortBlockIsRefusedAndHasNoData) {
  const Bytes fifteen(15, 0x17);
  EXPECT_FALSE(ud::ParseRequestBlock(fifteen));
  EXPECT_TRUE(ud::RequestBlockData(fifteen).empty());
  // Sixteen bytes are a whole header with nothing behind it, so the data is empty for another
  // reason than above.
  EXPECT_TRUE(ud::RequestBlockData(Bytes(16, 0)).empty());
}

TEST(RequestBlock, RecipientsAndFunctionCodesMapBothWaysAndNothingElse) {
  // The codes are not a plain run: 0x20 follows 0x19, so base plus recipient would fail for
  // recipient 3.
  const uint16_t functions[] = {0x17, 0x18, 0x19, 0x20};
  for (unsigned r = 0; r < 4; ++r) {
    EXPECT_EQ(ud::FunctionOfRecipient(r), functions[r]);
    EXPECT_EQ(ud::RecipientOfFunction(functions[r]), r);
  }
  EXPECT_FALSE(ud::FunctionOfRecipient(4));
  EXPECT_FALSE(ud::FunctionOfRecipient(0x1F));
  // 0x117 shares its low byte with 0x17, so a lookup that drops the high byte fails here.
  for (uint16_t f : {0x00, 0x16, 0x1A, 0x21, 0x117}) EXPECT_FALSE(ud::RecipientOfFunction(f)) << f;
}

}  // namespace
