#include "app/app_state.h"

#include "platform/types.h"

namespace cb {

AppState AppState::defaults(const StoreSettings& store) {
  AppState s;
  s.appleGoogleMarket = store.appleGoogleMarket;
  s.otherMarket = store.otherMarket;
  s.isNabi = store.isNabi;
  s.nabiURL = store.nabiURL;
  s.itunesAppId = store.itunesAppId;
  s.nookAppId = store.nookAppId;
  s.supportedStores = store.supportedStores;
  return s;
}

bool AppState::hasStorePage() const {
  if (isNabi) return !nabiURL.empty();
  // An id of only zeros is the placeholder of an unconfigured build.
  return itunesAppId.find_first_not_of('0') != std::string::npos;
}

ButtonScales computeButtonScales(int screenWidth, int screenHeight) {
  ButtonScales b;
  if (screenWidth <= 0 || screenHeight <= 0) return b;
  // Stage units per screen pixel along each axis.
  double sx = kStageWidth / screenWidth;
  double sy = kStageHeight / screenHeight;
  // Only the axis with the smaller ratio is changed: with sx 0.5 and sy 0.4, y becomes 1 - 0.1 /
  // 0.4 = 0.75.
  if (sy < sx) b.y = 1 - (sx - sy) / sy;
  else if (sx < sy) b.x = 1 - (sy - sx) / sx;
  return b;
}

}  // namespace cb
