/*
 * Checks the range, then the last digit: 17 and 99 pass, 8 and 107 fail.
 */
#include "home/shop_rules.h"

namespace manja::home {

bool is_video_kite(int n) {
  if (n < 7 || n > 99) return false;
  int last = n % 10;
  return last == 7 || last == 9;
}

}  // namespace manja::home
