/*
 * Turns the engagement's recorded loss into one line of text. Update fetches the loss each frame,
 * line_for picks the phrase by its cause, and the label is written only when the line differs.
 */
#include "fight/loss_reason_view.h"

#include <fmt/format.h>

namespace manja::fight {

std::string LossReasonView::line_for(const Detect_Patch::Loss& loss) const {
  switch (loss.cause) {
    case Detect_Patch::Loss::Cause::OutTapped:
      return fmt::format(fmt::runtime(out_tapped_format), loss.taps, loss.needed);
    case Detect_Patch::Loss::Cause::Restarted:
      return restarted_text;
    case Detect_Patch::Loss::Cause::None:
      break;
  }
  // With no loss the line is empty, which also clears an older text from the label.
  return {};
}

void LossReasonView::Update() {
  auto* p = patch.get();
  auto* l = label.get();
  if (!p || !l) return;
  const std::string line = line_for(p->loss());
  if (l->text() != line) l->set_text(line);
}

}  // namespace manja::fight
