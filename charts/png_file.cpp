/*
 * Encodes a picture as PNG in memory through libpng, then hands the finished bytes to the file
 * replacement. Because encoding ends before the target is touched, an encoding failure leaves an
 * existing file as it was. libpng's output reaches the result string through a write callback.
 */
#include "charts/png_file.h"

#include <png.h>

#include <vector>

#include "common/file_replacement.h"

namespace kovra {
namespace {

// The I/O pointer is the string given to png_set_write_fn, so that string must outlive the
// writing.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

}  // namespace

std::string PngImage(const Picture& picture) {
  // The pixel count must match the dimensions exactly, so the loops below stay within the buffer.
  if (picture.Width <= 0 || picture.Height <= 0 ||
      picture.Pixels.size() != static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height)) {
    return {};
  }
  std::string image;
  std::vector<png_byte> row(static_cast<std::size_t>(picture.Width) * 3);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return {};
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here; nothing with a destructor
  // is created between this point and the jump.
  if (!info || setjmp(png_jmpbuf(png))) {
    // Reached both when the info struct could not be made and after a libpng error; only in the
    // first case is there no info to free.
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return {};
  }
  png_set_write_fn(png, &image, AppendBytes, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width), static_cast<png_uint_32>(picture.Height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      const std::uint32_t rgb = picture.At(x, y);
      // Splits 0xRRGGBB into three bytes, red first: 0x123456 becomes 0x12, 0x34, 0x56.
      row[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>(rgb >> 16);
      row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>(rgb >> 8);
      row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(rgb);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return image;
}

bool SavePicturePng(const Picture& picture, const std::string& path) {
  const std::string image = PngImage(picture);
  // ReplaceFileContents gives a value that tests true on failure, hence the negation.
  return !image.empty() && !ReplaceFileContents(path, image);
}

}  // namespace kovra
