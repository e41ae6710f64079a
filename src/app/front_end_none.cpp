// The headless program: the front end is manja-front, started by exec_front_end.
#include "app/front_end.h"

namespace manja::app {

const FrontEnd* linked_front_end() {
  return nullptr;
}

}  // namespace manja::app
