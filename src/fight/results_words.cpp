/*
 * Rewrites the lines of whichever result panel is open, using the stored stars, the wallet and
 * numbers read back from the sequences' labels. Start notes the wallet, so that on a win the
 * growth since then can be split into cut coins and reward.
 */
#include "fight/results_words.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/prefs.h"
#include "state/pref_keys.h"

namespace manja::fight {

namespace {

void say(const engine::Ref<engine::Text>& label, const std::string& line) {
  if (auto* t = label.get(); t && t->text() != line) t->set_text(line);
}

bool shown(const engine::Ref<engine::GameObject>& o) {
  return o && o->active_self();
}

}  // namespace

// Scans from the end: it skips what is not a digit, then gathers the run of digits before it. A
// sign is not part of the number.
int last_number(const std::string& text) {
  size_t end = text.size();
  while (end > 0 && !std::isdigit(static_cast<unsigned char>(text[end - 1]))) --end;
  size_t begin = end;
  while (begin > 0 && std::isdigit(static_cast<unsigned char>(text[begin - 1]))) --begin;
  // Nine digits always fit an int; a longer run gives 0, because stoi throws on a value out of
  // range.
  if (begin == end || end - begin > 9) return 0;
  return std::stoi(text.substr(begin, end - begin));
}

void ResultsWords::Start() {
  wallet_at_start_ = engine::prefs().get_int(state::kMTotalCoins);
}

void ResultsWords::Update() {
  const int stars = engine::prefs().get_int(state::kMTotalStar);
  if (shown(LevelUP_Can)) {
    const int gained = C_Result_S_TXT ? last_number(C_Result_S_TXT->text()) : 0;
    say(won_stars, fmt::format(fmt::runtime(won_stars_format), stars, gained));
    // Cuts still landing after the win keep adding to the cut coins.
    const int reward = LVL_EarnCoin_TXT ? last_number(LVL_EarnCoin_TXT->text()) : 0;
    // If the wallet grew by 530 and the reward label says 330, the cut coins are 200.
    const int total = engine::prefs().get_int(state::kMTotalCoins) - wallet_at_start_;
    say(won_coins, fmt::format(fmt::runtime(won_coins_format), total - reward, reward, total));
  }
  if (shown(GameOver_Can)) {
    // Loss_Sequence writes "- 0" when no star is lost, which selects the phrase for kept stars.
    const int taken = F_Result_S_TXT ? last_number(F_Result_S_TXT->text()) : 0;
    say(lost_stars, taken > 0 ? fmt::format(fmt::runtime(lost_stars_format), stars, taken)
                              : fmt::format(fmt::runtime(kept_stars_format), stars));
  }
}

}  // namespace manja::fight
