#pragma once
// The one registry of scene ids and the scenes that build them.
#include "app/app_context.h"

namespace cb {

void registerScenes(AppContext& ctx);

}  // namespace cb
