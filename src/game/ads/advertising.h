#pragma once
// The advertising bridge, from the game outward: `Ad` in the scene, the kit `Plinthkit`, the
// scene's connection `SDKManager` and the SDK's methods `KestrinSDK`.
#include "game/ads/ad.h"
#include "game/ads/kestrin_sdk.h"
#include "game/ads/plinthkit.h"
#include "game/ads/sdk_manager.h"
