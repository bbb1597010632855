/*
 * Builds the App Store review link from itunesAppId alone.
 */
#include "platform/device/device.h"

namespace cb {

std::string ratePageUrl(const RateRequest& request) {
  return "https://apps.apple.com/app/id" + request.itunesAppId + "?action=write-review";
}

}  // namespace cb
