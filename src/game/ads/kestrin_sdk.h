#pragma once
// The bridge to the publisher's SDK: every operation writes its label to the log and calls the
// SDK's method of the same purpose with its arguments in this order, on the ad network the device
// has installed (a device without the SDK answers every call with its default: false, empty text
// or nothing). Its answers to a video come back later as the message "handleResult" to the scene
// object registered with "setHandleName".
#include <string>
#include <vector>

#include "platform/ad_network.h"

namespace game {

class KestrinSDK {
  public:
    // Where the SDK's methods live on a device that has it.
    static constexpr const char* classPath = "adi.tear.Direct";
    // The scene object the SDK answers: the one that carries the SDK manager.
    static constexpr const char* kHandlerName = "AdVedioCallBack";

    // The four the game calls.
    static void initSdk();
    static void ShowAd(int position);
    static bool checkVideoIsReadyToPlay();
    static void commonLog(const std::string& logName, const std::string& paramsa);

    // Offered to the SDK as they stand; nothing in the game calls them.
    static bool isNativeAdReady();
    static void showNativeAd(const std::string& position, int x, int y, int width, int height);
    static void closeNativeAd();
    static void closeBannerAd();
    static std::string getDeviceID();
    static std::string getMcc();
    static std::string getSHA();
    static std::string encodingString(const std::string& key, const std::string& content);
    static void toast(const std::string& message);
    static void loginFb();
    static void shar2Fb(const std::string& message, const std::string& imgStr);
    static void sendGameLoadCallBack();
    static void showExitDialog();
    static void newShowAd(int position, int level);
    static void enterGameLevels(const std::string& carid, int level, int challengeTimes);
    static void enter_Lever2();
    static void gotoGameLevels(const std::string& carId, int point, int n2o, int level);
    static void quitGameLevels(const std::string& carId, int result, int level, int coinTimes, int videoTimes,
                               int challengeTimes);
    static void getGoods(const std::string& name, int amount, int position, int level);
    static void consumeGoods(const std::string& name, int amount, int position, int level);
    static void consume(const std::string& car_id, int position, int level);
    static void buttonClick(const std::string& name, int position);
    static void userCar(const std::string& carInfo, int userLevel);
    static void userControl(int level, const std::string& gravite_percent,
                            const std::string& gesture_percent);
    static void userCarInfos(const std::string& infos);

  private:
    using Arguments = std::vector<platform::AdNetwork::Argument>;
    static platform::AdNetwork::Result Call(const std::string& label, const std::string& method,
                                            const Arguments& arguments = {});
    static bool CallBool(const std::string& label, const std::string& method);
    static std::string CallText(const std::string& label, const std::string& method,
                                const Arguments& arguments = {});
};

}  // namespace game
