/*
 * Reads the device's details in one call and formats them as one text.
 */
#include "util/system_relate.h"

#include "engine/engine.h"

namespace manja::Utility::SystemRelate {

std::string GetSystemInfo() {
  const platform::SystemInfo info = engine::platform().device().system_info();
  // Values fill the {} marks by position, so a label and its argument must move together.
  return fmt::format(
      "CPU型號：{}\n"
      "cores核心數：{}\n"
      "RAM內存(MB)：{}\n"
      "顯卡型號：{}\n"
      "畫面寬：{}\n"
      "畫面高：{}\n"
      "畫面更新率：{}\n"
      "VRAM顯存：：{}\n",
      info.cpu_name, info.cpu_count, info.memory_mb, info.gpu_name, info.screen_width,
      info.screen_height, info.refresh_rate, info.gpu_memory_mb);
}

}  // namespace manja::Utility::SystemRelate
