// The renderer's OpenGL ES path on the desktop, where Mesa gives ES 3 contexts: the browser
// draws through the same shaders on WebGL 2. CTest also runs the screenshot suite with
// MANJA_GLES=1 against the same reference pictures; this makes sure that run really draws
// in an ES context.
#include <gtest/gtest.h>

#include <cstdlib>

#include "backends/sdl/offscreen.h"

namespace manja {
namespace {

TEST(GlesPath, AskedForEsTheContextIsEsAndTheShadersBuild) {
  setenv("MANJA_GLES", "1", 1);
  std::string why;
  // Never closed, and held from a static so the leak checker sees it kept: closing would
  // unload the GL driver, whose own allocations the checker would then see without owner.
  static sdl::OffscreenRenderer* r = nullptr;
  r = sdl::OffscreenRenderer::open(64, 64, &why).release();
  unsetenv("MANJA_GLES");
  if (!r && why.find("video does not start") != std::string::npos)
    GTEST_SKIP() << "offscreen drawing cannot start here: " << why;
  ASSERT_TRUE(r) << why;
  EXPECT_TRUE(r->device().is_es()) << r->device().renderer_name();
}

}  // namespace
}  // namespace manja
