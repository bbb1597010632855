#pragma once
// The app state: the handful of process-wide values the scenes share, and
// the fixed settings of the build. Alive from start-up to the end of the run.
#include <string>
#include <vector>

#include "store/app_store.h"

namespace cb {

// Settings of the build: which store it is for and its identifiers.
struct StoreSettings {
  bool appleGoogleMarket = true;
  bool otherMarket = false;
  bool isNabi = false;
  // The store page of the build. Empty on desktop and web builds, which
  // have no store page: the rate prompt is then never shown.
  std::string nabiURL;
  std::string itunesAppId;
  std::string nookAppId = "0987654321";
  std::vector<std::string> supportedStores = {"google", "amazon", "nook"};
};

struct AppState {
  std::string childsName;
  std::string childCaps = "both";
  std::string soundSuffix = "EN-";
  std::string chosenNumLetter = "a";
  std::string chosenNumText = "Aircraft";
  std::string fromScene = "scenes.numbers.1";
  double buttonXScale = 1;
  double buttonYScale = 1;
  bool appleGoogleMarket = true;
  bool otherMarket = false;
  bool isNabi = false;
  std::string nabiURL;
  std::string itunesAppId;
  std::string nookAppId;
  std::vector<std::string> supportedStores;
  // The grown-ups' settings (volumes, child lock), read at start-up.
  store::Settings settings;

  // The defaults of start-up, with the store settings of the build.
  static AppState defaults(const StoreSettings& store = {});
  // A real store page is configured (never a placeholder id).
  bool hasStorePage() const;
};

struct ButtonScales {
  double x = 1, y = 1;
};

// Button compensation for a screen of w x h pixels under stretched scaling.
ButtonScales computeButtonScales(int screenWidth, int screenHeight);

}  // namespace cb
