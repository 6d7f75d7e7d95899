/*
 * Turns a list of equally sized frames into the bytes of a looping GIF. encodeGif writes the
 * header and the one colour table, then for each frame a control block, an image descriptor and
 * the pixels, which nearest has turned into table indices. lzw codes those indices and hands codes
 * of growing width to a CodeWriter, which packs them into length-prefixed blocks. tableBits fixes
 * the width that both the header and lzw work from.
 */
#include "GifEncoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace art {
namespace {

constexpr int kMaxCode = 4095;

void put16(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// Bits packed least significant first into sub-blocks of at most 255 bytes.
class CodeWriter {
public:
    explicit CodeWriter(QByteArray &out) : out_(out) {}
    void write(int code, int size)
    {
        // At most 7 bits are left over from the previous call, so even a 12-bit code fills only 19
        // of the 32. Writing 4 and 1 in 3 bits each, then 6 in 4 bits, gives 0x18C: 0x8C goes out
        // and 2 bits wait.
        bits_ |= std::uint32_t(code) << count_;
        count_ += size;
        while (count_ >= 8) {
            byte(char(bits_ & 0xFF));
            bits_ >>= 8;
            count_ -= 8;
        }
    }
    void finish()
    {
        if (count_ > 0)
            byte(char(bits_ & 0xFF));
        flushBlock();
        out_.append(char(0));  // block terminator
    }

private:
    void byte(char b)
    {
        block_.append(b);
        if (block_.size() == 255)
            flushBlock();
    }
    void flushBlock()
    {
        if (block_.isEmpty())
            return;
        out_.append(char(block_.size()));
        out_.append(block_);
        block_.clear();
    }
    QByteArray &out_;
    QByteArray block_;
    std::uint32_t bits_ = 0;
    int count_ = 0;
};

// The colour table's size as a power of two, and its exponent less one.
int tableBits(std::size_t colours)
{
    // Starts at 1, so one or two colours give 1; five give 3, a table of eight.
    int bits = 1;
    while ((std::size_t(1) << bits) < colours)
        ++bits;
    return bits;
}

int nearest(QRgb pixel, const std::vector<QRgb> &colours, bool skipFirst)
{
    int best = skipFirst ? 1 : 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = best; i < int(colours.size()); ++i) {
        const int dr = qRed(pixel) - qRed(colours[i]);
        const int dg = qGreen(pixel) - qGreen(colours[i]);
        const int db = qBlue(pixel) - qBlue(colours[i]);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void lzw(QByteArray &out, const std::vector<int> &indices, int minCodeSize)
{
    out.append(char(minCodeSize));
    CodeWriter writer(out);
    const int clearCode = 1 << minCodeSize;
    // next[code][index]: the code of the run `code` followed by `index`, 0 none.
    std::vector<std::array<std::uint16_t, 256>> next(kMaxCode + 1);
    int codeSize = minCodeSize + 1;
    // The clear code and the end code after it are reserved; with minCodeSize 2 they are 4 and 5,
    // and the first run gets 6. That is also why 0 in next can stand for none. The indices 1, 1, 1
    // come out as 1, 6.
    int maxCode = clearCode + 1;
    writer.write(clearCode, codeSize);
    int current = -1;
    for (int index : indices) {
        if (current < 0) {
            current = index;
            continue;
        }
        if (next[current][index]) {
            current = next[current][index];
            continue;
        }
        writer.write(current, codeSize);
        next[current][index] = std::uint16_t(++maxCode);
        // The width grows once the newest code no longer fits: giving out 8 moves the codes from 3
        // to 4 bits.
        if (maxCode >= (1 << codeSize))
            ++codeSize;
        // With the codes used up, the clear code goes out at the old width before the table and
        // width are reset; index still starts the next run, so no pixel is lost.
        if (maxCode == kMaxCode) {
            writer.write(clearCode, codeSize);
            for (auto &row : next)
                row.fill(0);
            codeSize = minCodeSize + 1;
            maxCode = clearCode + 1;
        }
        current = index;
    }
    writer.write(current, codeSize);
    writer.write(clearCode, codeSize);
    writer.write(clearCode + 1, minCodeSize + 1);
    writer.finish();
}

} // namespace

QByteArray encodeGif(const GifAnimation &animation)
{
    QByteArray out("GIF89a");
    const QSize size = animation.frames.front().size();
    const int bits = tableBits(animation.colours.size());
    put16(out, size.width());
    put16(out, size.height());
    // The fields hold the exponent less one: 16 colours give bits 4 and the byte 0xB3.
    out.append(char(0x80 | ((bits - 1) << 4) | (bits - 1)));  // global table, its size
    out.append(char(0));                                       // background colour index
    out.append(char(0));                                       // no aspect ratio
    for (int i = 0; i < (1 << bits); ++i) {
        // Black fills the table up to its power of two; nearest searches only the given colours
        // and never picks the filler.
        const QRgb c = i < int(animation.colours.size()) ? animation.colours[i] : qRgb(0, 0, 0);
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // Loop for ever.
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
    put16(out, 0);
    out.append(char(0));

    for (const QImage &source : animation.frames) {
        const QImage frame = source.convertToFormat(QImage::Format_ARGB32);
        out.append("\x21\xF9\x04", 3);  // graphic control: restore to background, delay
        out.append(char((2 << 2) | (animation.firstColourTransparent ? 1 : 0)));
        put16(out, animation.delayCentiseconds);
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2C));  // image descriptor: whole canvas, no local table
        put16(out, 0);
        put16(out, 0);
        put16(out, size.width());
        put16(out, size.height());
        out.append(char(0));
        std::vector<int> indices;
        indices.reserve(std::size_t(size.width()) * std::size_t(size.height()));
        for (int y = 0; y < size.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                const bool clear = animation.firstColourTransparent && qAlpha(line[x]) < 128;
                indices.push_back(clear ? 0 : nearest(line[x], animation.colours, animation.firstColourTransparent));
            }
        }
        // GIF does not allow a code size below 2, even for a two-colour table.
        lzw(out, indices, std::max(2, bits));
    }
    out.append(char(0x3B));
    return out;
}

} // namespace art
