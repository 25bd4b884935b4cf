/*
 * Tries StartedByWorkbench with the right argument and with near misses of it, each passed as a
 * command line built by Accepts.
 */
#include "helpviewer/launch_argument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "shell/help_launch.h"

namespace kovra {
namespace {

bool Accepts(std::vector<std::string> parameters) {
  std::vector<const char*> argv = {"kovrahlp"};
  for (const std::string& parameter : parameters) argv.push_back(parameter.c_str());
  // The closing null is not counted, so an empty list gives a count of 1. The pointers refer to
  // strings in parameters, which outlive the call.
  argv.push_back(nullptr);
  return StartedByWorkbench(static_cast<int>(argv.size() - 1), argv.data());
}

TEST(LaunchArgument, OnlyTheExactArgumentInFirstPlaceOpensTheViewer) {
  const std::string exact(HelpLaunchArgument);
  std::string lower = exact;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });

  EXPECT_TRUE(Accepts({exact}));
  EXPECT_TRUE(Accepts({exact, "more"}));
  EXPECT_FALSE(Accepts({}));
  EXPECT_FALSE(Accepts({lower}));
  EXPECT_FALSE(Accepts({exact + " "}));
  EXPECT_FALSE(Accepts({exact.substr(1)}));
  // One character too many, where the line above has one too few.
  EXPECT_FALSE(Accepts({exact + exact.substr(1, 1)}));
  EXPECT_FALSE(Accepts({""}));
  EXPECT_FALSE(Accepts({"other", exact}));
}

}  // namespace
}  // namespace kovra
