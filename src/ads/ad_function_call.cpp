/*
 * Turns four button operations into calls on AIO_Ads_Manager and redraws the reward number from
 * the stored preferences. The script keeps no ad state of its own, and an operation does nothing
 * while the manager's reference is empty.
 */
#include "ads/ad_function_call.h"

#include <string>

#include "ads/aio_ads_manager.h"
#include "engine/prefs.h"
#include "state/pref_keys.h"

namespace manja::ads {

// Reads the preference on each update, so a changed value appears without any notification: a
// stored 3 gives "REWARD = 3".
void AD_Function_Call::Update() {
  if (auto* label = RWD_TXT.get())
    label->set_text("REWARD = " + std::to_string(engine::prefs().get_int(state::kRewardValue)));
}

void AD_Function_Call::Show_Banner() {
  if (auto* f = AIO_Ads_Manager::instance.get()) f->AIO_Show_Banner();
}

void AD_Function_Call::Hide_Banner() {
  if (auto* f = AIO_Ads_Manager::instance.get()) f->AIO_Hide_Banner();
}

void AD_Function_Call::Show_INS() {
  if (auto* f = AIO_Ads_Manager::instance.get()) f->AIO_Show_INS();
}

void AD_Function_Call::Show_RWD() {
  if (auto* f = AIO_Ads_Manager::instance.get()) f->AIO_Show_RWD();
}

const engine::OpTable& AD_Function_Call::ops() const {
  static const engine::OpTable table = engine::OpTable{}
                                           .add("Show_Banner", &AD_Function_Call::Show_Banner)
                                           .add("Hide_Banner", &AD_Function_Call::Hide_Banner)
                                           .add("Show_INS", &AD_Function_Call::Show_INS)
                                           .add("Show_RWD", &AD_Function_Call::Show_RWD);
  return table;
}

}  // namespace manja::ads
