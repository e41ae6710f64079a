#pragma once
// What the fifth network's manager needs from that network's SDK: placements loaded and
// shown by id, outcomes reported to listeners on the engine's main thread. A listener
// removes itself before it goes away.
#include <string>

namespace manja::ads::fifth {

enum class InitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class LoadError { Unknown, InitializeFailed, InternalError, InvalidArgument, NoFill, Timeout };
enum class ShowError {
  NotInitialized,
  NotReady,
  VideoPlayerError,
  InvalidArgument,
  NoConnection,
  AlreadyShowing,
  InternalError,
  Unknown
};
enum class CompletionState { Completed, Skipped, Unknown };
enum class BannerPosition {
  TopLeft,
  TopCenter,
  TopRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
  Center
};

const char* error_name(InitializationError e);
const char* error_name(LoadError e);
const char* error_name(ShowError e);

class InitializationListener {
 public:
  virtual ~InitializationListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(InitializationError error, const std::string& message) = 0;
};

class LoadListener {
 public:
  virtual ~LoadListener() = default;
  virtual void OnAdLoaded(const std::string& placement) = 0;
  virtual void OnAdFailedToLoad(const std::string& placement, LoadError error,
                                const std::string& message) = 0;
};

class ShowListener {
 public:
  virtual ~ShowListener() = default;
  virtual void OnShowFailure(const std::string& placement, ShowError error,
                             const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placement) = 0;
  virtual void OnShowClick(const std::string& placement) = 0;
  virtual void OnShowComplete(const std::string& placement, CompletionState state) = 0;
};

class Sdk {
 public:
  virtual ~Sdk() = default;
  virtual void initialize(const std::string& game_id, bool test_mode,
                          InitializationListener* listener) = 0;
  virtual void load(const std::string& placement, LoadListener* listener) = 0;
  // A placement not loaded (also one shown and not reloaded yet) reports a show failure.
  virtual void show(const std::string& placement, ShowListener* listener) = 0;
  virtual void set_banner_position(BannerPosition position) = 0;
  virtual void show_banner(const std::string& placement) = 0;
  virtual void hide_banner(bool destroy) = 0;
  // Drops every pending callback to this listener.
  virtual void remove_listener(const void* listener) = 0;
};

}  // namespace manja::ads::fifth
