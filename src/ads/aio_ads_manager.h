#pragma once
// The ad facade every screen calls. It hands requests to the primary network's manager,
// which falls back down the other networks, and takes their reports back: rewards to pay,
// interstitials shown, banners up, full-screen ads closed.
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/script.h"

namespace manja::ads {

class AIO_Ads_Manager : public engine::Script {
  MANJA_SCRIPT(AIO_Ads_Manager)
 public:
  static inline engine::Ref<AIO_Ads_Manager> instance;

  engine::Ref<engine::GameObject> Banner_Canvas_Obj;
  std::vector<engine::Ref<engine::GameObject>> ADS_Canvas_Obj;
  std::string Promotion_URL;
  engine::Ref<engine::GameObject> ADS_Loading_Dialog;
  engine::Ref<engine::GameObject> Pls_Wait_Dialog;

  void Awake() override;

  void AIO_Show_Banner();
  void Show_Baanner_Canvas_Object();
  void AIO_Hide_Banner();
  void AIO_Show_INS();
  void INS_ADS_DONE_TRACK(int val);
  void AIO_Show_RWD();
  void AIO_RWD_VIDEO_SUCCESS();
  void BT_Show_App_Promotion();
  void BT_ADS_CLIK();
  void ADS_Coming_Dialog_Show();
  void PleaseWait_Dialog_Show();
  void PleaseWait_Close_Dialog_Menually();

  const engine::OpTable& ops() const override;

 private:
  engine::Routine Show_Banner_Wait();
  engine::Routine Hide_After(engine::Ref<engine::GameObject> dialog);
  void hide_promotions();
};

// The loading screen's banner and medium rectangle, shown while a level loads and taken down
// when a screen opens. They go to the network that serves them whether or not a facade lives,
// so screens ask here rather than reaching for that network's manager.
void show_loading_ads();
void hide_loading_ads();

// The networks report to the facade through this; null while no facade lives.
inline AIO_Ads_Manager* facade() {
  return AIO_Ads_Manager::instance.get();
}

}  // namespace manja::ads
