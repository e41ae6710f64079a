#pragma once
// The ad network SDKs the managers talk to. The game host installs a set for its run; a run
// that installs none gets a simulated set of its own on first use.
#include "ads/fifth_sdk.h"
#include "ads/fourth_sdk.h"
#include "ads/primary_sdk.h"
#include "ads/second_sdk.h"
#include "ads/third_sdk.h"

namespace manja::ads {

struct AdSdks {
  primary::Sdk* primary = nullptr;
  second::Sdk* second = nullptr;
  third::Sdk* third = nullptr;
  fourth::Sdk* fourth = nullptr;
  fifth::Sdk* fifth = nullptr;
};

const AdSdks& sdks();
// Null uninstalls. The caller keeps the SDKs alive while they are installed.
void install_sdks(const AdSdks* set);

}  // namespace manja::ads
