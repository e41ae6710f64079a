// How a run picks its language and how a player changes it: the system's locale at first
// start (kept), a stored choice over the locale, --lang over both, and the settings row that
// changes every caption on screen at once and stores the choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../support/console_game.h"
#include "engine/i18n/language.h"
#include "engine/prefs.h"
#include "scenes/languages.h"
#include "state/pref_keys.h"

namespace manja {
namespace {

TEST(LanguageOfLocale, TheFirstVariableSetDecides) {
  struct Case {
    std::vector<std::string> locales;
    const char* want;
  };
  const Case cases[] = {
      {{"hi_IN.UTF-8"}, "hi"},
      {{"gu_IN"}, "gu"},
      {{"GU-in"}, "gu"},                 // the browser's form, any case
      {{"fr:gu:en"}, "gu"},              // LANGUAGE's list: the first we speak
      {{"gu-IN:en-US"}, "gu"},           // navigator.languages joined
      {{"fr_FR.UTF-8", "hi_IN"}, "en"},  // LC_ALL=fr wins over LANG=hi
      {{"C.UTF-8", "hi_IN"}, "en"},
      {{"POSIX"}, "en"},
      {{"en_GB"}, "en"},
      {{"hi@devanagari"}, "hi"},
      {{}, "en"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locales.empty() ? "(none)" : c.locales[0]);
    EXPECT_EQ(scenes::language_of_locale(c.locales), c.want);
  }
}

TEST(LanguageOfLocale, ReadsTheVariablesInTheCLibrarysOrder) {
  const auto got = scenes::system_locales([](const char* name) -> const char* {
    const std::string n = name;
    return n == "LANG"          ? "hi_IN.UTF-8"
           : n == "LC_MESSAGES" ? "gu_IN"
           : n == "LC_ALL"      ? ""
                                : nullptr;
  });
  EXPECT_EQ(got, (std::vector<std::string>{"gu_IN", "hi_IN.UTF-8"}));
}

// The save outlives each run (a real one is a file).
class Save : public platform::PrefBackend {
 public:
  explicit Save(std::vector<std::pair<std::string, platform::PrefValue>>& rows) : rows_(rows) {}
  std::vector<std::pair<std::string, platform::PrefValue>> load_all() override { return rows_; }
  bool write(const std::string& key, const platform::PrefValue& value) override {
    for (auto& [k, v] : rows_)
      if (k == key) return v = value, true;
    rows_.emplace_back(key, value);
    return true;
  }
  std::string error() const override { return {}; }

 private:
  std::vector<std::pair<std::string, platform::PrefValue>>& rows_;
};

class LanguageStart : public ::testing::Test {
 protected:
  // A run's language, and what it leaves stored.
  std::string start(const app::LanguageStart& how) {
    host_.reset();
    engine::set_log_echo(false);
    host_ = std::make_unique<app::GameHost>(std::make_unique<Save>(rows_), 3,
                                            app::GameHost::SceneSetup{}, nullptr, how);
    stored_ = engine::prefs().get_string(state::kLanguage);
    return engine::i18n::language();
  }
  void TearDown() override {
    host_.reset();
    scenes::use_language("en");
  }

  std::vector<std::pair<std::string, platform::PrefValue>> rows_;
  std::unique_ptr<app::GameHost> host_;
  std::string stored_;
};

TEST_F(LanguageStart, TheLocaleChoosesAtFirstStartAndTheChoiceIsKept) {
  EXPECT_EQ(start({std::nullopt, {"gu_IN.UTF-8"}}), "gu");
  EXPECT_EQ(stored_, "gu");
  EXPECT_EQ(start({std::nullopt, {"hi_IN.UTF-8"}}), "gu") << "a later locale moves nothing";
  EXPECT_EQ(start({std::string("hi"), {"gu_IN"}}), "hi") << "--lang wins";
  EXPECT_EQ(stored_, "gu") << "--lang is for the run, not stored";
  EXPECT_EQ(start({std::nullopt, {}}), "gu");
}

TEST_F(LanguageStart, AStoredValueWeDoNotSpeakGivesWayToTheLocale) {
  rows_.emplace_back(state::kLanguage, platform::PrefValue::of_string("xx"));
  EXPECT_EQ(start({std::nullopt, {"hi_IN"}}), "hi");
  EXPECT_EQ(stored_, "hi");
}

TEST_F(LanguageStart, TheConsoleWithoutLangStoresNothingAndSpeaksEnglish) {
  EXPECT_EQ(start({std::nullopt, {}}), "en");
  EXPECT_EQ(stored_, "");
}

// The settings row: a tap changes what every visible caption says at the next frame.
class LanguageRow : public test_support::ConsoleGame<> {
 protected:
  LanguageRow() : ConsoleGame(5) {}
  void TearDown() override { scenes::use_language("en"); }
  std::string ui_line(const std::string& part) {
    for (const auto& l : ok("ui"))
      if (l.find(part) != std::string::npos) return l;
    return {};
  }
  bool shows(const std::string& text) {
    auto lines = ok("ui");
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find("text=\"" + text + "\"") != std::string::npos;
    });
  }
};

TEST_F(LanguageRow, ATapChangesEveryCaptionAtOnceAndIsStored) {
  for (const char* line : {"clock 2026-03-02T10:00:00", "setpref ACCEPT_DAY string Monday",
                           "frames 2", "wait 1", "click Setting_Open", "wait 1"})
    ok(line);
  ASSERT_TRUE(shows("Settings"));
  ASSERT_TRUE(shows("Shop"));
  struct Case {
    const char* key;
    const char* title;
    const char* shop;  // behind the dialog: the whole screen follows
  };
  const Case cases[] = {{"Language_hi", "सेटिंग्स", "दुकान"},
                        {"Language_gu", "સેટિંગ્સ", "દુકાન"},
                        {"Language_en", "Settings", "Shop"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    ok(std::string("click ") + c.key);
    ok("frames 1");
    EXPECT_TRUE(shows(c.title));
    EXPECT_TRUE(shows(c.shop));
    EXPECT_NE(ui_line(std::string("/") + c.key + " ").find("style=primary"), std::string::npos)
        << "the key of the language in use stands out";
    EXPECT_EQ(ok("pref manja.language").at(0), "string \"" + std::string(c.key).substr(9) + "\"");
  }
}

}  // namespace
}  // namespace manja
