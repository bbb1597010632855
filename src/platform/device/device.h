#pragma once
// Device services a backend provides: documents folder, language, local
// time, opening web pages and the store's rating popup.
#include <filesystem>
#include <string>
#include <vector>

namespace cb {

struct LocalTime {
  int hour = 12, minute = 0, second = 0;
};

struct RateRequest {
  std::string itunesAppId;
  std::string nookAppId;
  std::vector<std::string> supportedStores;
};

class Device {
 public:
  virtual ~Device() = default;
  virtual void hideStatusBar() = 0;
  // The app's writable folder for its own files.
  virtual std::filesystem::path documentsDirectory() = 0;
  // User-interface language code, such as "en" or "fr".
  virtual std::string language() = 0;
  virtual LocalTime localTime() = 0;
  virtual void openUrl(const std::string& url) = 0;
  virtual void showRatePopup(const RateRequest& request) = 0;
  // The child lock keeps a child in the app until a grown-up ends it: on a
  // desktop the window goes full screen and its close button, Escape and
  // the usual leave keys are ignored; a web build goes full screen and
  // holds a wake lock where the browser allows. Off gives it all back.
  virtual void setChildLock(bool on) { childLocked_ = on; }
  bool childLocked() const { return childLocked_; }

 protected:
  bool childLocked_ = false;
};

// The web page a desktop opens in place of the store's rating popup.
std::string ratePageUrl(const RateRequest& request);

}  // namespace cb
