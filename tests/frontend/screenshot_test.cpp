// Screenshots of the scenes against committed reference pictures. A picture passes when it
// is close to its reference on average and has the detail of a real frame: a black, blank
// or half-drawn scene fails. MANJA_UPDATE_REFERENCES=1 rewrites the references.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "backends/sdl/png_file.h"
#include "engine/ui/button.h"
#include "frontend_fixture.h"

namespace manja::frontend_testing {
namespace {

namespace fs = std::filesystem;

// Pixels are four bytes each, red, green, blue, alpha, row after row with no padding, so rgba
// holds width * height * 4 bytes.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// Mean absolute difference over every colour channel, 0..255.
double mean_difference(const Picture& a, const Picture& b) {
  double sum = 0;
  // Indexes b by a's size, so both pictures must have the same dimensions; the screenshot test
  // asserts that first. Alpha is left out.
  for (size_t i = 0; i < a.rgba.size(); i += 4)
    for (size_t c = 0; c < 3; ++c) sum += std::abs(a.rgba[i + c] - b.rgba[i + c]);
  // Three channels per pixel: a 640 x 360 frame divides by 691200. One channel off by 36
  // everywhere, the others equal, gives 12.
  return sum / (a.rgba.size() / 4 * 3);
}

// Spread of brightness and how many 16-level colour cells the frame uses.
struct Detail {
  // Standard deviation of the weighted brightness, on a 0..255 scale.
  double brightness_spread = 0;
  size_t colour_cells = 0;
};

Detail detail_of(const Picture& p) {
  std::vector<bool> cells(16 * 16 * 16, false);
  double sum = 0, sq = 0;
  const size_t n = p.rgba.size() / 4;
  for (size_t i = 0; i < p.rgba.size(); i += 4) {
    const double l = 0.3 * p.rgba[i] + 0.59 * p.rgba[i + 1] + 0.11 * p.rgba[i + 2];
    sum += l, sq += l * l;
    // The top four bits of each channel form the index: (200, 100, 50) gives 12 * 256 + 6 * 16 + 3
    // = 3171, and white gives 4095, the last cell.
    cells[(p.rgba[i] >> 4) * 256 + (p.rgba[i + 1] >> 4) * 16 + (p.rgba[i + 2] >> 4)] = true;
  }
  const double mean = sum / n;
  // Variance is the mean square less the squared mean. On a flat frame rounding can take it just
  // below zero, and the clamp keeps the root from becoming NaN.
  return {std::sqrt(std::max(0.0, sq / n - mean * mean)),
          static_cast<size_t>(std::count(cells.begin(), cells.end(), true))};
}

struct Shot {
  const char* name;
  int width, height;
  // Takes the base fixture because Screenshots, which is parameterised on Shot, is declared later;
  // the lambdas cast back down, which holds because the test passes itself.
  std::function<void(FrontendTest&)> reach;
};

// The using lines make these helpers public here, so the lambdas and click() can call them from
// outside the class.
class Screenshots : public FrontendTest, public ::testing::WithParamInterface<Shot> {
 public:
  using FrontendTest::frames;
  using FrontendTest::go_to;
  using FrontendTest::shown;
  // A full-screen test ad of five seconds over the game, as a network's show starts one.
  void show_ad(ads::sim::Network n, ads::sim::Format f) {
    ASSERT_TRUE(host_->ad_networks().core().take_screen(n, f, 5, {}));
    frames(2);
  }
};

TEST_P(Screenshots, MatchTheirReferences) {
  const Shot& shot = GetParam();
  // Resized before the scene is reached, so its frames already run at the size of the picture.
  renderer_->resize(shot.width, shot.height);
  shot.reach(*this);
  // A failed ASSERT in a lambda or helper leaves only that function. Without this check the wrong
  // scene would be compared, or stored as a reference.
  if (HasFatalFailure()) return;
  Picture now{shot.width, shot.height, {}};
  draw();
  now.rgba = renderer_->frame().pixels();

  // Kept beside the build for a person (and CI) to look at.
  const std::string out = "frontend-shots/" + std::string(shot.name) + ".png";
  // Written before any check, so a failing picture can still be looked at.
  ASSERT_TRUE(sdl::write_png(out, now.width, now.height, now.rgba, nullptr));

  // Comes before the update branch, so a blank frame fails even while references are being
  // rewritten.
  const Detail d = detail_of(now);
  EXPECT_GT(d.brightness_spread, 20) << shot.name << " looks flat or empty";
  EXPECT_GT(d.colour_cells, 60u) << shot.name << " uses too few colours to be a drawn scene";

  const fs::path ref = fs::path(MANJA_TEST_DIR) / "reference" / (std::string(shot.name) + ".png");
  // Any value counts, even "0", since only the variable's presence is tested.
  if (std::getenv("MANJA_UPDATE_REFERENCES")) {
    ASSERT_TRUE(sdl::write_png(ref.string(), now.width, now.height, now.rgba, nullptr));
    return;
  }
  Picture want;
  ASSERT_TRUE(sdl::read_png(ref.string(), want.width, want.height, want.rgba))
      << "no reference " << ref;
  ASSERT_EQ(want.width, now.width);
  ASSERT_EQ(want.height, now.height);
  EXPECT_LT(mean_difference(now, want), 12.0)
      << shot.name << " drifted from " << ref << "; see " << out;
}

void click(Screenshots& s, const char* name) {
  auto* o = s.shown(name);
  ASSERT_NE(o, nullptr) << name;
  ASSERT_TRUE(o->get_component<engine::Button>()->click()) << name;
}

// The detail check is what fails a black or blank scene, so it must fail those.
TEST(FrameDetail, FailsBlackAndSingleColourFrames) {
  Picture black{64, 36, std::vector<uint8_t>(64 * 36 * 4, 0)};
  Picture sky = black;
  // Blue alone gives every pixel brightness 0.11 * 200 = 22: not black, yet with no spread and a
  // single colour cell.
  for (size_t i = 0; i < sky.rgba.size(); i += 4) sky.rgba[i + 2] = 200;
  for (const Picture* p : {&black, &sky}) {
    const Detail d = detail_of(*p);
    EXPECT_LE(d.brightness_spread, 20);
    EXPECT_LE(d.colour_cells, 60u);
  }
}

// Each name becomes both the test's suffix and the PNG's file name, so it must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Scenes, Screenshots,
    ::testing::Values(Shot{"home", 640, 360,
                           [](FrontendTest& test) { static_cast<Screenshots&>(test).frames(60); }},
                      Shot{"loading", 640, 360,
                           [](FrontendTest& test) {
                             auto& s = static_cast<Screenshots&>(test);
                             s.go_to("ZP_Loading");
                             s.frames(40);
                           }},
                      Shot{"gameplay", 640, 360,
                           [](FrontendTest& test) {
                             auto& s = static_cast<Screenshots&>(test);
                             s.go_to("ZP_Kite_Fly");
                             s.frames(120);
                           }},
                      Shot{"gameplay_portrait", 360, 640,
                           [](FrontendTest& test) {
                             auto& s = static_cast<Screenshots&>(test);
                             s.go_to("ZP_Kite_Fly");
                             s.frames(120);
                           }},
                      Shot{"pause", 640, 360,
                           [](FrontendTest& test) {
                             auto& s = static_cast<Screenshots&>(test);
                             s.go_to("ZP_Kite_Fly");
                             s.frames(60);
                             // If the click fails, the frames below still run; the test then stops
                             // at its fatal-failure check.
                             click(s, "BT_Pause");
                             s.frames(5);
                           }},
                      Shot{"interstitial", 640, 360,
                           [](FrontendTest& test) {
                             auto& s = static_cast<Screenshots&>(test);
                             s.go_to("ZP_Kite_Fly");
                             s.frames(60);
                             // No frames are needed after this, as show_ad runs two itself.
                             s.show_ad(ads::sim::Network::Second, ads::sim::Format::Interstitial);
                           }},
                      Shot{"rewarded_portrait", 360, 640,
                           [](FrontendTest& test) {
                             auto& s = static_cast<Screenshots&>(test);
                             s.frames(30);
                             s.show_ad(ads::sim::Network::Third, ads::sim::Format::Rewarded);
                           }}),
    [](const ::testing::TestParamInfo<Shot>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace manja::frontend_testing
