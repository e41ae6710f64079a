#pragma once
// The loss panel's line that says why the player's kite was cut: out-tapped (the taps made
// against the taps needed), or a second string crossed during the fight and started the
// count again. Reads the engagement's outcome; changes nothing in it.
#include <string>

#include "engine/script.h"
#include "engine/ui/text.h"
#include "fight/detect_patch.h"

namespace manja::fight {

class LossReasonView final : public engine::Script {
  MANJA_SCRIPT(LossReasonView)
 public:
  engine::Ref<Detect_Patch> patch;
  engine::Ref<engine::Text> label;
  std::string
      out_tapped_format;  // the first "{}" stands for the taps made, the second for those needed
  std::string restarted_text;

  void Update() override;

  // The line for a loss; empty while there is none.
  std::string line_for(const Detect_Patch::Loss& loss) const;
};

}  // namespace manja::fight
