/*
 * Saves a drawn pie chart as a PNG and reads it back with libpng to compare each pixel, then
 * checks that failed saves report false and leave no file behind. File names are relative, so the
 * tests work in the current directory, and the entry counts hold only if it was empty at the
 * start.
 */
#include "charts/png_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

#include "charts/graphics_screen.h"
#include "charts/pie_chart.h"
#include "tests/charts/new_project.h"
#include "tests/support/temp_folder.h"

namespace kovra {
namespace {

using testing::TempFolder;

TEST(PngFile, TheSavedImageReadsBackPixelForPixel) {
  TempFolder folder;
  const ProjectRecord project = testing::NewProject();
  GraphicsScreen screen;
  DrawPieChart(screen, project);
  const Picture picture = screen.ToPicture();
  ASSERT_TRUE(SavePicturePng(picture, "pie.png"));

  png_image image{};
  // libpng needs a zeroed structure with the version set before reading begins.
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, "pie.png"));
  EXPECT_EQ(image.width, 320u);
  EXPECT_EQ(image.height, 200u);
  // Set after the header is read, which fills in the file's own format, and before the buffer is
  // sized, since the size depends on it: 320 * 200 * 3 = 192000 bytes.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      // Three bytes a pixel and no padding between rows, as the row stride of 0 below asks for.
      const std::size_t at = static_cast<std::size_t>(y * 320 + x) * 3;
      const std::uint32_t pixel = (std::uint32_t{rgb[at]} << 16) | (std::uint32_t{rgb[at + 1]} << 8) | rgb[at + 2];
      ASSERT_EQ(pixel, picture.At(x, y)) << x << "," << y;
    }
  }
  // A single entry means the save left nothing beside the image.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

TEST(PngFile, AnImageThatCannotBeWrittenLeavesNothing) {
  TempFolder folder;
  GraphicsScreen screen;
  EXPECT_FALSE(SavePicturePng(screen.ToPicture(), "no-such-folder/pie.png"));
  std::filesystem::create_directory("taken.png");  // a folder where the image should go
  EXPECT_FALSE(SavePicturePng(screen.ToPicture(), "taken.png"));
  // The one entry is the folder made above.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace kovra
