// Turns a text picture into a Windows icon (32-bit colour with a mask) or a
// 24-bit bitmap. Runs on the build machine.
//
// Picture format: lines "size <width> <height>", "colour <char> <RRGGBB>" or
// "colour <char> none" (transparent; icons only), then "pixels" followed by
// one row of characters per line, top row first. '#' starts a comment line.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {
struct Colour
{
    uint8_t r, g, b;
    bool transparent;
};

struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;  // top row first
};

// Returns false in every case, so a caller can report and give up in one statement.
bool Fail(const std::string& message)
{
    std::cerr << "picture_to_image: " << message << "\n";
    return false;
}

// Works in two phases: keyword lines set the size and the palette until "pixels", then each line
// that is not empty is a row looked up in the palette. Size and colours must therefore come before
// the pixels. A second "colour" line for the same character replaces the first. After a failure
// picture may be partly filled.
bool ReadPicture(const char* path, Picture& picture)
{
    std::ifstream in(path);
    if (!in)
        return Fail(std::string("cannot read ") + path);
    std::map<char, Colour> palette;
    std::string line;
    bool inPixels = false;
    while (std::getline(in, line)) {
        // A file with CRLF line ends can leave a '\r' here, which would make a row one character
        // too wide.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Tested before the comment check below, so within the rows '#' is an ordinary picture
        // character.
        if (inPixels) {
            if (line.empty())
                continue;
            if (static_cast<int>(line.size()) != picture.width)
                return Fail("row of wrong width: " + line);
            for (char ch : line) {
                auto found = palette.find(ch);
                if (found == palette.end())
                    return Fail(std::string("no colour for '") + ch + "'");
                picture.pixels.push_back(found->second);
            }
            continue;
        }
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "size") {
            words >> picture.width >> picture.height;
        } else if (keyword == "colour") {
            std::string ch, value;
            words >> ch >> value;
            if (ch.size() != 1)
                return Fail("colour needs one character: " + line);
            Colour colour = {0, 0, 0, value == "none"};
            if (!colour.transparent) {
                unsigned rgb = 0;
                if (value.size() != 6 || std::sscanf(value.c_str(), "%6x", &rgb) != 1)
                    return Fail("colour needs RRGGBB: " + line);
                // Each cast keeps the low 8 bits: FF8000 gives 0xFF, 0x80 and 0.
                colour.r = static_cast<uint8_t>(rgb >> 16);
                colour.g = static_cast<uint8_t>(rgb >> 8);
                colour.b = static_cast<uint8_t>(rgb);
            }
            palette[ch[0]] = colour;
        } else if (keyword == "pixels") {
            inPixels = true;
        } else {
            return Fail("unknown line: " + line);
        }
    }
    // Row widths were checked above, so a wrong pixel count means a wrong number of rows: 16 by 16
    // with 15 rows has 240 pixels, not 256. Sizes of zero or less are refused before the casts to
    // size_t.
    if (picture.width <= 0 || picture.height <= 0
        || picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height))
        return Fail("size and rows do not agree");
    return true;
}

// Low byte first, whatever the byte order of the build machine: 0x1234 gives 34 12.
void Put16(std::vector<uint8_t>& out, unsigned value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// BITMAPINFOHEADER; an icon's image states twice its height (colour and mask).
void PutInfoHeader(std::vector<uint8_t>& out, int width, int height, int bits, uint32_t imageBytes)
{
    // The header's own size: three fields of 4 bytes, two of 2 and six of 4 make 40.
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(width));
    Put32(out, static_cast<uint32_t>(height));
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bits));
    // BI_RGB, so the pixels are stored uncompressed.
    Put32(out, 0);
    Put32(out, imageBytes);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
}

std::vector<uint8_t> BitmapFile(const Picture& picture)
{
    // Bitmap rows are padded to a multiple of 4 bytes: width 5 has 15 bytes of colour and takes
    // 16, width 16 takes exactly 48.
    int rowBytes = (picture.width * 3 + 3) & ~3;
    uint32_t imageBytes = static_cast<uint32_t>(rowBytes * picture.height);
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, 14 + 40 + imageBytes);
    Put32(out, 0);
    // The pixels start at byte 54, right after the file header and the info header.
    Put32(out, 14 + 40);
    PutInfoHeader(out, picture.width, picture.height, 24, imageBytes);
    // A positive height in the header means bottom row first, the reverse of the order in Picture.
    for (int y = picture.height - 1; y >= 0; y--) {
        size_t start = out.size();
        for (int x = 0; x < picture.width; x++) {
            const Colour& c = picture.pixels[static_cast<size_t>(y * picture.width + x)];
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        while (out.size() - start < static_cast<size_t>(rowBytes))
            out.push_back(0);
    }
    return out;
}

// Builds the image before the directory, because the directory entry states the image's final
// size. The image is the info header, the colour rows and then a mask of one bit per pixel, with
// both sets of rows bottom row first.
std::vector<uint8_t> IconFile(const Picture& picture)
{
    // Mask rows are also padded to 4 bytes: width 16 needs 2 bytes and takes 4, width 33 takes 8.
    int maskRowBytes = ((picture.width + 31) / 32) * 4;
    uint32_t colourBytes = static_cast<uint32_t>(picture.width * 4 * picture.height);
    uint32_t maskBytes = static_cast<uint32_t>(maskRowBytes * picture.height);
    std::vector<uint8_t> image;
    PutInfoHeader(image, picture.width, picture.height * 2, 32, colourBytes + maskBytes);
    for (int y = picture.height - 1; y >= 0; y--) {
        for (int x = 0; x < picture.width; x++) {
            const Colour& c = picture.pixels[static_cast<size_t>(y * picture.width + x)];
            // A transparent pixel is black with alpha 0. Together with its mask bit set below,
            // this leaves the background unchanged even where the icon is drawn by its mask
            // instead of its alpha.
            image.push_back(c.transparent ? 0 : c.b);
            image.push_back(c.transparent ? 0 : c.g);
            image.push_back(c.transparent ? 0 : c.r);
            image.push_back(c.transparent ? 0 : 0xFF);
        }
    }
    for (int y = picture.height - 1; y >= 0; y--) {
        std::vector<uint8_t> row(static_cast<size_t>(maskRowBytes), 0);
        // The leftmost pixel is the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
        for (int x = 0; x < picture.width; x++)
            if (picture.pixels[static_cast<size_t>(y * picture.width + x)].transparent)
                row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
        image.insert(image.end(), row.begin(), row.end());
    }

    std::vector<uint8_t> out;
    Put16(out, 0);
    Put16(out, 1);  // an icon
    Put16(out, 1);  // one image
    // The icon format states a side of 256 as 0, which is what the cast makes of it.
    out.push_back(static_cast<uint8_t>(picture.width));
    out.push_back(static_cast<uint8_t>(picture.height));
    out.push_back(0);  // no palette
    out.push_back(0);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, static_cast<uint32_t>(image.size()));
    // The image follows the 6 bytes of the directory header and its single 16-byte entry, so it
    // starts at byte 22.
    Put32(out, 6 + 16);
    out.insert(out.end(), image.begin(), image.end());
    return out;
}
}

int main(int argc, char** argv)
{
    if (argc != 4 || (std::string(argv[3]) != "ico" && std::string(argv[3]) != "bmp")) {
        std::cerr << "usage: picture_to_image <picture.txt> <output> ico|bmp\n";
        return 2;
    }
    Picture picture;
    if (!ReadPicture(argv[1], picture))
        return 1;
    std::vector<uint8_t> bytes = std::string(argv[3]) == "ico" ? IconFile(picture) : BitmapFile(picture);
    // Opened only once the picture has been read and encoded, so a refused picture leaves an
    // earlier output file as it was.
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A stream that could not be opened is in a failed state, so that also ends with 1.
    return out ? 0 : 1;
}
