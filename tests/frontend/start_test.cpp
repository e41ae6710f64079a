// Starting fast without changing what is drawn: pictures painted on workers, labels
// painted away from the GL thread, the game built while the window opens, shader programs
// kept between runs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <thread>

#include "../support/files.h"
#include "app/front/start_together.h"
#include "assets/paint_ahead.h"
#include "assets/procedural.h"
#include "engine/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend_fixture.h"

namespace manja::frontend_testing {
namespace {

namespace fs = std::filesystem;

using test_support::TempDir;

// Checks that each shortcut taken at the start gives the same result as the slow way. Pictures
// painted ahead must cover what the world shows, the game built beside the window must arrive
// whole or pass on its exception, and frames drawn with prepared labels or kept shader programs
// must match plain ones pixel for pixel. The last tests work on the program cache alone: they
// store a blob, damage or replace its file, and expect load to give nothing back.
TEST(PaintAhead, PaintsWhatIsShownOnceAndSkipsWhatIsPainted) {
  assets::register_assets();
  app::GameHost host(std::make_unique<platform::MemoryPrefBackend>(), 3);
  host.step();
  auto& world = host.engine().world();
  const auto card = engine::assets().texture("UI_Card");
  // Unpainted whatever this program drew before.
  assets::release_pixels(*card);
  // The card is passed twice to show that a repeated picture is listed once.
  const auto in_view = assets::pictures_in_view(world, {card, card});
  ASSERT_FALSE(in_view.empty());
  std::set<const engine::Texture*> once;
  for (auto& t : in_view) {
    EXPECT_TRUE(once.insert(t.get()).second) << t->name << " listed twice";
    EXPECT_FALSE(assets::is_painted(*t)) << t->name;
  }
  EXPECT_TRUE(once.count(card.get()));
  // The check the other way round: an unpainted sprite in the world must be in the list, though
  // the list may hold more, such as the card.
  for (auto* img : world.find_objects_of_type<engine::Image>()) {
    if (img->sprite && !assets::is_painted(*img->sprite)) {
      EXPECT_TRUE(once.count(img->sprite.get())) << img->sprite->name << " is shown, not listed";
    }
  }

  // Painting happens on other threads, so the pictures are looked at only after wait returns.
  assets::PaintAhead(in_view, 3).wait();
  for (auto& t : in_view) EXPECT_TRUE(assets::is_painted(*t)) << t->name;
  // Painted pictures are filtered out even when they are passed in by name, as the card is here.
  EXPECT_TRUE(assets::pictures_in_view(world, {card}).empty());
}

TEST(StartTogether, BuildsBesideTheOpeningAndPassesOnFailures) {
  sdl::GlDevice device;  // never started: nothing here may need GL
  sdl::FrameRenderer frame(device);
  auto build = [] {
    return std::make_unique<app::GameHost>(std::make_unique<platform::MemoryPrefBackend>(), 5);
  };
  bool opened_here = false;
  // The assignment both records that the callback ran and yields the true it returns.
  auto s = app::start_together(build, frame, true, [&] { return opened_here = true; });
  ASSERT_TRUE(s.host);
  EXPECT_TRUE(s.opened && opened_here);
  // The host has already run one frame here; in the next call, with false passed and an opening
  // that fails, it has run none.
  EXPECT_EQ(s.host->engine().time().frame_count, 1);

  s = app::start_together(build, frame, false, [] { return false; });
  ASSERT_TRUE(s.host) << "the game is built even when the window does not open";
  EXPECT_FALSE(s.opened);
  EXPECT_EQ(s.host->engine().time().frame_count, 0);

  // The opening succeeds here, so the exception can only come from the build, and it must reach
  // the caller.
  EXPECT_THROW(app::start_together(
                   []() -> std::unique_ptr<app::GameHost> { throw std::runtime_error("no"); },
                   frame, false, [] { return true; }),
               std::runtime_error);
}

// Preparing runs on a thread with no GL context: had it touched GL, its labels would be
// missing from the frame it prepared.
TEST_F(FrontendTest, APreparedFrameIsTheFrameDrawnWithoutPreparing) {
  frames(60);
  // Gives each label a string it did not have in the frames above, so painting done for the old
  // text does not count.
  for (auto* t : world().find_objects_of_type<engine::Text>()) t->set_text(t->text() + " 7");
  sdl::FrameRenderer prepared(renderer_->device()), plain(renderer_->device());
  for (auto* f : {&prepared, &plain}) f->set_size(640, 360);
  // Joined at once, so the world is not read from two threads at the same time.
  std::thread([&] { prepared.prepare(world()); }).join();
  plain.render(world());
  // Kept in a vector of its own before the second render, because both renderers draw through one
  // device.
  const auto want = plain.pixels();
  prepared.render(world());
  EXPECT_TRUE(want == prepared.pixels());
}

TEST_F(FrontendTest, KeptProgramsDrawTheSameAndADamagedOneIsMadeAgain) {
  TempDir dir;
  frames(30);
  std::vector<uint8_t> first;
  // Run 0 fills the empty folder and sets the picture to match. Run 1 starts from whole files and
  // damages them after drawing. Run 2 starts from the damaged ones and must still draw the same
  // and leave two files.
  for (int run = 0; run < 3; ++run) {
    sdl::GlDevice device;
    device.set_program_cache(dir.path());
    std::string why;
    ASSERT_TRUE(device.init(&why)) << "run " << run << ": " << why;
    device.use_offscreen_target(640, 360);
    sdl::FrameRenderer frame(device);
    frame.set_size(640, 360);
    frame.render(world());
    if (run == 0)
      first = frame.pixels();
    else
      EXPECT_TRUE(first == frame.pixels()) << "run " << run;
    std::vector<fs::path> kept;
    for (auto& e : fs::directory_iterator(dir.path())) kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 2u) << "one file per program, no leftovers";
    if (run == 1)
      for (auto& p : kept) {  // flip a byte in the middle of each
        // Opening for both reading and writing keeps the contents; out alone would empty the file.
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(fs::file_size(p) / 2));
        f.put('\x5a');
      }
  }
}

TEST(ProgramCache, LoadsOnlyWhatWasStoredUnderTheSameKeyWhole) {
  TempDir dir;
  const sdl::ProgramCache cache(dir.path());
  const sdl::ProgramBlob blob{7, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
  EXPECT_FALSE(cache.load("k"));
  ASSERT_TRUE(cache.store("k", blob));
  auto back = cache.load("k");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->format, 7u);
  EXPECT_EQ(back->bytes, blob.bytes);
  EXPECT_FALSE(cache.load("k2"));

  const fs::path file = cache.file_for("k");
  const auto size = fs::file_size(file);
  struct Damage {
    const char* what;
    std::function<void()> apply;
  };
  // A changed byte leaves the length as it was, so a length check alone would miss it, while the
  // other cases change the length.
  const std::vector<Damage> damages = {
      {"cut short", [&] { fs::resize_file(file, size - 3); }},
      {"grown", [&] { std::ofstream(file, std::ios::app) << "x"; }},
      {"a byte changed",
       [&] {
         std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(static_cast<std::streamoff>(size - 2));
         f.put('\x77');
       }},
      {"empty", [&] { std::ofstream(file, std::ios::trunc); }},
  };
  for (const auto& d : damages) {
    // Stored afresh each round, so every damage starts from a whole file and the size measured
    // above still holds.
    ASSERT_TRUE(cache.store("k", blob));
    d.apply();
    EXPECT_FALSE(cache.load("k")) << d.what;
  }
  EXPECT_FALSE(sdl::ProgramCache("").load("k"));
  EXPECT_FALSE(sdl::ProgramCache("").store("k", blob));
  // A folder that cannot be used is reported by the return value, not by an exception.
  EXPECT_FALSE(sdl::ProgramCache("/proc/no-such/dir").store("k", blob));
}

// A FIFO named like a cache file used to hang the start for good; a link is not followed.
TEST(ProgramCache, OnlyAPlainFileIsRead) {
  TempDir dir;
  const sdl::ProgramCache cache(dir.path());
  const sdl::ProgramBlob blob{7, {1, 2, 3}};
  ASSERT_TRUE(cache.store("real", blob));
  ASSERT_EQ(mkfifo(cache.file_for("fifo").c_str(), 0600), 0);
  TempDir elsewhere;
  const sdl::ProgramCache other(elsewhere.path());
  // The link's target is a valid file stored under the same key, so its contents give no reason to
  // refuse it.
  ASSERT_TRUE(other.store("link", blob));
  fs::create_symlink(other.file_for("link"), cache.file_for("link"));
  EXPECT_FALSE(cache.load("fifo"));
  EXPECT_FALSE(cache.load("link"));
  // The plain file in the same folder still loads, so the two refusals above are not a cache that
  // refuses everything.
  EXPECT_TRUE(cache.load("real"));
}

}  // namespace
}  // namespace manja::frontend_testing
