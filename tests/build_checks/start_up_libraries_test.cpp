// The command line loads at start only what every conversion needs: the SVG renderer, the
// metafile players and poppler's page renderer, with the forty or so libraries behind them, come
// with the drawing library when a conversion first draws such a picture or renders a page.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/shell_run.h"

namespace {

using test_support::BuildDir;
using test_support::Quoted;
using test_support::RunShell;

TEST(StartUpLibraries, TheCommandLineLoadsNoDrawingLibraryAtStart) {
  const test_support::RunResult loaded = RunShell("ldd " + Quoted(BuildDir() + "/vellumix"));
  ASSERT_EQ(loaded.status, 0) << loaded.output;
  ASSERT_NE(loaded.output.find("libVLMXWord.so"), std::string::npos) << loaded.output;
  for (const char* library :
       {"librsvg-2", "libcairo", "libpoppler", "libwmf", "libemf2svg", "libvlmx_drawing"})
    EXPECT_EQ(loaded.output.find(library), std::string::npos) << library << " is loaded at start";
}

TEST(StartUpLibraries, TheDrawingLibraryLiesBesideThePlatformLibraryWithEveryLibraryItNeeds) {
  const test_support::RunResult needed =
      RunShell("ldd -r " + Quoted(BuildDir() + "/platform/libvlmx_drawing.so"));
  ASSERT_EQ(needed.status, 0) << needed.output;
  EXPECT_NE(needed.output.find("librsvg-2"), std::string::npos) << needed.output;
  EXPECT_EQ(needed.output.find("undefined symbol"), std::string::npos) << needed.output;
  EXPECT_EQ(needed.output.find("not found"), std::string::npos) << needed.output;
}

}  // namespace
