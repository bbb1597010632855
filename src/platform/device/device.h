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
};

// The web page a desktop opens in place of the store's rating popup.
std::string ratePageUrl(const RateRequest& request);

}  // namespace cb
